#include "effects/ColorTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "effects/ColorMatcher.h"
#include "effects/StreamedLabStatistics.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerThread.h"

namespace vl {
namespace {

const Matrix3 rgb2lms = {{0.3811, 0.5783, 0.0402}, {0.1967, 0.7244, 0.0782}, {0.0241, 0.1288, 0.8444}};
const Matrix3 lms2rgb = {{4.4679, -3.5873, 0.1193}, {-1.2186, 2.3809, -0.1624}, {0.0497, -0.2439, 1.2045}};
const Matrix3 lms2lab2 = {{1, 1, 1}, {1, 1, -2}, {1, -1, 0}};

struct Transforms {
    Matrix3 lms2lab{};
    Matrix3 lab2lms{};
    Transforms() {
        const Matrix3 lms2lab1 = {{1 / std::sqrt(3.0), 0, 0}, {0, 1 / std::sqrt(6.0), 0}, {0, 0, 1 / std::sqrt(2.0)}};
        mat_mul(lms2lab1, lms2lab2, lms2lab);
        Matrix3 transposed;
        mat_trans(lms2lab2, transposed);
        mat_mul(transposed, lms2lab1, lab2lms);
    }
};

const Transforms& transforms() {
    static const Transforms t;
    return t;
}

// Sums of l, alpha, beta and of their squares over a run of pixels.
struct Sums {
    double s[6] = {0, 0, 0, 0, 0, 0};
    void add(const double lab[3]) {
        for (int c = 0; c < 3; ++c) {
            s[c] += lab[c];
            s[3 + c] += lab[c] * lab[c];
        }
    }
};

void labOfPixel(const uint8_t* px, double lab[3]) {
    const double rgb[3] = {double(px[0]), double(px[1]), double(px[2])};
    RGB2LAB(rgb, lab, transforms().lms2lab);
}

// Runs work(begin, end) over [0, count) in contiguous slices, one per core.
template <typename Work>
void parallelFor(size_t count, Work work) {
    size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 64);
    threads = std::min(threads, std::max<size_t>(1, count / 65536));
    std::vector<std::thread> pool;
    size_t slice = (count + threads - 1) / threads;
    for (size_t t = 0; t < threads; ++t) {
        size_t begin = t * slice, end = std::min(count, begin + slice);
        if (begin >= end) break;
        pool.emplace_back([=, &work] { work(t, begin, end); });
    }
    for (auto& th : pool) th.join();
}

// Means then population deviations of the l-alpha-beta values of count pixels; labAt(i, lab) gives pixel i's.
// The slices' sums are added in slice order, so the result is the same on every run.
template <typename LabAt>
void statistics(size_t count, LabAt labAt, double stats[6]) {
    std::vector<Sums> partial(64);
    parallelFor(count, [&](size_t slice, size_t begin, size_t end) {
        Sums sums;
        double lab[3];
        for (size_t i = begin; i < end; ++i) {
            labAt(i, lab);
            sums.add(lab);
        }
        partial[slice] = sums;
    });
    Sums total;
    for (const Sums& p : partial)
        for (int k = 0; k < 6; ++k) total.s[k] += p.s[k];
    for (int k = 0; k < 6; ++k) stats[k] = total.s[k] / double(count);
    for (int c = 0; c < 3; ++c) stats[3 + c] = std::sqrt(std::max(0.0, stats[3 + c] - stats[c] * stats[c]));
}

// One channel moved from the source's statistics to the target's. A flat source channel takes the target's mean,
// as a flat target channel does.
double transferChannel(double v, int c, const double S[6], const double T[6]) {
    if (S[3 + c] == 0) return T[c];
    return (v - S[c]) * T[3 + c] / S[3 + c] + T[c];
}

void writeTransferred(uint8_t* px, const double lab[3], const double S[6], const double T[6]) {
    const double moved[3] = {transferChannel(lab[0], 0, S, T), transferChannel(lab[1], 1, S, T),
                             transferChannel(lab[2], 2, S, T)};
    double rgb[3];
    LAB2RGB(moved, rgb, transforms().lab2lms);
    for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(rgb[c]);
}

}  // namespace

void mat_mul(const Matrix3 a, const Matrix3 b, Matrix3 c) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

void mat_mul_vec(const Matrix3 m, const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

void mat_trans(const Matrix3 a, Matrix3 t) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[j][i] = a[i][j];
}

void RGB2LAB(const double rgb[3], double lab[3], const Matrix3 m) {
    double lms[3];
    mat_mul_vec(rgb2lms, rgb, lms);
    for (double& x : lms) x = x > 0.00001 ? std::log10(x) : -5.0;
    mat_mul_vec(m, lms, lab);
}

void LAB2RGB(const double lab[3], double rgb[3], const Matrix3 m) {
    double lms[3];
    mat_mul_vec(m, lab, lms);
    for (double& x : lms) x = x > -5.0 ? std::pow(10.0, x) : 0.00001;
    mat_mul_vec(lms2rgb, lms, rgb);
    for (int c = 0; c < 3; ++c) {
        // Truncated toward zero, then clamped; NaN (which no finite input gives) becomes 0.
        double t = std::trunc(rgb[c]);
        rgb[c] = t >= 255.0 ? 255.0 : (t > 0.0 ? t : 0.0);
    }
}

void processPixel(const uint8_t* bytes, unsigned long o, double* table) { labOfPixel(bytes + o, table + o); }

void apply(uint8_t* bytes, unsigned long o, const double* sourceTable, const double* /*targetTable*/,
           const double S[6], const double T[6]) {
    writeTransferred(bytes + o, sourceTable + o, S, T);
}

void getStatLab(const double* table, int width, int height, double s[6]) {
    std::fill(s, s + 6, 0.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double* v = table + 4 * (static_cast<size_t>(y) * width + x);
            for (int c = 0; c < 3; ++c) {
                s[c] += v[c];
                s[3 + c] += v[c] * v[c];
            }
        }
    const double n = double(static_cast<long long>(width) * height);
    for (int k = 0; k < 6; ++k) s[k] /= n;
    for (int c = 0; c < 3; ++c) s[3 + c] = std::sqrt(s[3 + c] - s[c] * s[c]);
}

const Matrix3& lms2labMatrix() { return transforms().lms2lab; }
const Matrix3& lab2lmsMatrix() { return transforms().lab2lms; }

ColorTransfer::ColorTransfer() { transforms(); }

ImagePtr transferColours(const ImageLoader& source, const RowStreamer& target) {
    [[maybe_unused]] ColorMatcher matcher;
    return ColorTransfer().processLoading(source, target);
}

// The source between its statistics and the write: a copy of its bytes and its l-alpha-beta values (three doubles
// a pixel), with its statistics. The order of the pixels is the statistics' own affair, so the copy may turn the
// rows over on the way.
struct ColorTransfer::Source {
    ImagePtr image;
    std::vector<uint8_t> bytes;
    std::unique_ptr<double[]> lab;
    double stats[6] = {};
    bool bottomFirst = false;  // the bytes' rows, and so the result's, bottom first
};

std::unique_ptr<ColorTransfer::Source> ColorTransfer::convert(const ImagePtr& image, bool bottomFirst) {
    auto source = std::make_unique<Source>();
    source->image = image;
    source->bottomFirst = bottomFirst;
    const size_t count = static_cast<size_t>(image->pixelWidth()) * image->pixelHeight();
    if (bottomFirst) {
        source->bytes.reserve(count * 4);
        for (int y = image->pixelHeight() - 1; y >= 0; --y)
            source->bytes.insert(source->bytes.end(), image->pixel(0, y), image->pixel(0, y) + image->bytesPerRow());
    } else {
        source->bytes = image->pixels();
    }
    source->lab.reset(new double[count * 3]);  // every entry is written before it is read
    uint8_t* bytes = source->bytes.data();
    double* lab = source->lab.get();
    parallelFor(count, [&](size_t, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) labOfPixel(bytes + i * 4, lab + i * 3);
    });
    statistics(count, [&](size_t i, double out[3]) { std::copy_n(lab + i * 3, 3, out); }, source->stats);
    return source;
}

// The target contributes only its six statistics.
ImagePtr ColorTransfer::towards(Source& source, const double T[6]) {
    const size_t count = source.bytes.size() / 4;
    uint8_t* bytes = source.bytes.data();
    const double* lab = source.lab.get();
    const double* S = source.stats;
    parallelFor(count, [&](size_t, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) writeTransferred(bytes + i * 4, lab + i * 3, S, T);
    });
    return Image::create(source.image->pixelWidth(), source.image->pixelHeight(), std::move(source.bytes), 1.0,
                         source.bottomFirst ? ImageOrientation::DownMirrored : ImageOrientation::Up);
}

ImagePtr ColorTransfer::processImages(const ImagePtr& source, const ImagePtr& target) const {
    if (!source || !target) {
        logLine("Colour transfer skipped: an image is missing");
        return nullptr;
    }
    double T[6];
    const uint8_t* targetBytes = target->pixels().data();
    statistics(static_cast<size_t>(target->pixelWidth()) * target->pixelHeight(),
               [&](size_t i, double out[3]) { labOfPixel(targetBytes + i * 4, out); }, T);
    return towards(*convert(source, false), T);
}

ImagePtr ColorTransfer::processLoading(const ImageLoader& loadSource, const RowStreamer& streamTarget) const {
    using Stats = std::optional<std::array<double, 6>>;
    auto targetStats = [&streamTarget]() -> Stats {
        StreamedLabStatistics streamed;
        std::array<double, 6> stats;
        if (!streamTarget(streamed) || !streamed.finish(stats.data())) return std::nullopt;
        return stats;
    };
    // The target (a photo, the slower to decode) streams on a thread of its own while the source is read and
    // converted; without a thread to spare, one after the other.
    std::future<Stats> pending;
    try {
        pending = std::async(std::launch::async, targetStats);
    } catch (const std::system_error&) {
    }
    const ImagePtr source = loadSource();
    std::unique_ptr<Source> converted = source ? convert(source, true) : nullptr;
    const Stats target = pending.valid() ? pending.get() : targetStats();
    if (!converted || !target) {
        logLine("Colour transfer skipped: an image is missing");
        return nullptr;
    }
    ImagePtr result = towards(*converted, target->data());
    // The scratch (some 100 MB for a large working image) is freed on a thread of its own, which takes longer
    // than handing the result back.
    WorkerThread::start([scratch = std::shared_ptr<Source>(std::move(converted))]() mutable { scratch.reset(); });
    return result;
}

}  // namespace vl
