/*
 * Holds a cairo ARGB32 surface and converts between straight 0..1 colour and the premultiplied
 * pixels cairo stores. pack() multiplies alpha in, pixel() divides it out again, and write() saves
 * the result. Raw access goes by a fixed order: flush before touching the memory, mark dirty after
 * changing it, so that cairo's drawing and direct pixel writes see each other.
 */
#include "tools/resgen/Canvas.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace vl::resgen {
namespace {
uint32_t byte(double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

// Members are initialised in the order the class declares them, so surface_ exists when cr_ is
// made from it.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    // The source must let go, or both destructors would release the same objects.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// The stride is in bytes, so it is applied before the cast to 32-bit pixels. y is not checked.
uint32_t* Canvas::row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       static_cast<size_t>(y) * cairo_image_surface_get_stride(surface_));
}

uint32_t Canvas::pack(const double rgba[4]) {
    const double a = std::clamp(rgba[3], 0.0, 1.0);
    // Red at alpha 0.5 packs to 0x80800000: alpha 128, red 128.
    return byte(a) << 24 | byte(rgba[0] * a) << 16 | byte(rgba[1] * a) << 8 | byte(rgba[2] * a);
}

void Canvas::setPixel(int x, int y, double r, double g, double b, double a) {
    cairo_surface_flush(surface_);
    const double rgba[4] = {r, g, b, a};
    row(y)[x] = pack(rgba);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void Canvas::pixel(int x, int y, double rgba[4]) const {
    cairo_surface_flush(surface_);
    const uint32_t p = row(y)[x];
    const double a = (p >> 24) / 255.0;
    rgba[3] = a;
    // The shifts 16, 8 and 0 pick red, green and blue. At alpha 0 the colour is lost and reads
    // back as black.
    for (int c = 0; c < 3; ++c) rgba[c] = a > 0 ? ((p >> (16 - 8 * c)) & 0xff) / 255.0 / a : 0.0;
}

bool Canvas::write(const std::string& path) const {
    cairo_surface_flush(surface_);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (endsWith(path, ".jpg")) return writeJpeg(path);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// JPEG has no alpha: the picture is laid on white first.
bool Canvas::writeJpeg(const std::string& path) const {
    std::vector<unsigned char> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = row(y);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            unsigned char* d = &rgb[(static_cast<size_t>(y) * width_ + x) * 3];
            // As the channels are already multiplied by alpha, white only adds 255 - a: red 128 at
            // alpha 128 gives 255, 127, 127.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned char>(((p >> (16 - 8 * c)) & 0xff) + (255 - a));
        }
    }
    tjhandle tj = tjInitCompress();
    // A null pointer makes TurboJPEG allocate the output itself, which is why tjFree releases it.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const bool ok = tj && tjCompress2(tj, rgb.data(), width_, 0, height_, TJPF_RGB, &jpeg, &size, TJSAMP_444, 90,
                                      TJFLAG_ACCURATEDCT) == 0;
    bool written = false;
    if (ok) {
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            written = std::fwrite(jpeg, 1, size, f) == size;
            // fclose stands first so that the file is closed even after a short write; its result
            // counts because buffered data may fail only then.
            written = std::fclose(f) == 0 && written;
        }
    }
    if (jpeg) tjFree(jpeg);
    if (tj) tjDestroy(tj);
    if (!written) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
    return written;
}

}  // namespace vl::resgen
