#include "platform/graphics/JPEGDecoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <memory>

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/RowReducer.h"

namespace vl {
namespace {

// A progressive stream re-reads the whole picture at every scan: more than this many is hostile, not a photo.
constexpr int kMaxScans = 500;
constexpr int kBatchRows = 16;

struct Errors {
    jpeg_error_mgr manager;  // first: libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) come from damaged data: stop there rather than show a picture made up in part.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) jumpBack(info);
}

void onProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans) return;
    auto* errors = reinterpret_cast<Errors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
    std::longjmp(errors->jump, 1);
}

// Enough for the headers before the frame's, bar a long EXIF segment, which is skipped.
constexpr size_t kHeaderBlockBytes = 16 * 1024;
// A decode reads in large blocks: libjpeg's faster Huffman decoder runs only while its buffer holds a few KiB more
// than an MCU needs, which the stdio source's 4 KiB rarely does.
constexpr size_t kDecodeBlockBytes = 256 * 1024;

// The stream read in blocks of a given size.
struct FileSource {
    jpeg_source_mgr manager{};  // first: libjpeg's pointer to it is a pointer to the whole
    std::FILE* file = nullptr;
    size_t blockBytes = 0;
    std::unique_ptr<JOCTET[]> buffer;

    static void init(j_decompress_ptr) {}
    static void term(j_decompress_ptr) {}

    static boolean fill(j_decompress_ptr info) {
        auto* self = reinterpret_cast<FileSource*>(info->src);
        size_t n = std::fread(self->buffer.get(), 1, self->blockBytes, self->file);
        if (n == 0) {  // as the stdio source does: a warning (an error here), then an end marker
            WARNMS(info, JWRN_JPEG_EOF);
            self->buffer[0] = 0xFF;
            self->buffer[1] = JPEG_EOI;
            n = 2;
        }
        self->manager.next_input_byte = self->buffer.get();
        self->manager.bytes_in_buffer = n;
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count) {
        if (count <= 0) return;  // libjpeg's rule for its sources
        auto* self = reinterpret_cast<FileSource*>(info->src);
        while (count > long(self->manager.bytes_in_buffer)) {
            count -= long(self->manager.bytes_in_buffer);
            fill(info);
        }
        self->manager.next_input_byte += count;
        self->manager.bytes_in_buffer -= size_t(count);
    }

    FileSource(std::FILE* in, size_t bytes) : file(in), blockBytes(bytes), buffer(new JOCTET[bytes]) {
        manager.init_source = init;
        manager.fill_input_buffer = fill;
        manager.skip_input_data = skip;
        manager.resync_to_restart = jpeg_resync_to_restart;
        manager.term_source = term;
    }
};

// libjpeg's decompressor, its errors jumping back into the step that called it. Each step below makes its libjpeg
// calls under a setjmp of its own and holds no object with a destructor, so the jump skips nothing.
struct Decompressor {
    jpeg_decompress_struct info{};
    Errors errors{};
    jpeg_progress_mgr progress{};
    FileSource source;
    bool multiScan = false;

    Decompressor(std::FILE* in, size_t blockBytes) : source(in, blockBytes) {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpBack;
        errors.manager.emit_message = onMessage;
        progress.progress_monitor = onProgress;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

bool readHeader(Decompressor& d) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.info.progress = &d.progress;
    d.info.src = &d.source.manager;
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool prepareOutput(Decompressor& d, int eighths, bool fast) {
    if (setjmp(d.errors.jump)) return false;
    d.info.scale_num = unsigned(eighths);
    d.info.scale_denom = 8;
    d.info.out_color_space = JCS_EXT_RGBA;
    d.info.dct_method = fast ? JDCT_IFAST : JDCT_ISLOW;
    d.info.do_fancy_upsampling = fast ? FALSE : TRUE;
    jpeg_calc_output_dimensions(&d.info);
    d.multiScan = jpeg_has_multiple_scans(&d.info);
    return true;
}

bool readRows(Decompressor& d, RowReducer& reducer) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        const int batch = std::min<int>(kBatchRows, int(d.info.output_height - d.info.output_scanline));
        uint8_t* at = reducer.rows(batch);
        if (!at) {
            std::snprintf(d.errors.message, sizeof d.errors.message, "out of memory");
            return false;
        }
        JSAMPROW rows[kBatchRows];
        for (int i = 0; i < batch; ++i) rows[i] = at + size_t(i) * d.info.output_width * 4;
        const JDIMENSION read = jpeg_read_scanlines(&d.info, rows, JDIMENSION(batch));
        reducer.rowsDone(int(read));
        if (read == 0) {  // a file source never suspends; no rows means no more
            std::snprintf(d.errors.message, sizeof d.errors.message, "no more rows");
            return false;
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// The smallest M of the M/8 scaling factors that still gives the request's pixels, or a smaller one where that
// would exceed the pixel cap.
int scaleEighths(int w, int h, const DecodeRequest& request) {
    if (request.fullSize()) return 8;
    auto scaled = [](int side, int m) { return (int64_t(side) * m + 7) / 8; };
    int m = 1;
    while (m < 8 && (scaled(w, m) < request.minWidth || scaled(h, m) < request.minHeight)) ++m;
    while (m > 1 && !imageSizeAllowed(scaled(w, m), scaled(h, m))) --m;
    return m;
}

// A stream of several scans is held whole as coefficients (two bytes each, 64 a block) until its last scan.
size_t coefficientBytes(const jpeg_decompress_struct& info) {
    size_t bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        auto roundUp = [](size_t n, size_t m) { return (n + m - 1) / m * m; };
        bytes += roundUp(comp.width_in_blocks, size_t(comp.h_samp_factor)) *
                 roundUp(comp.height_in_blocks, size_t(comp.v_samp_factor)) * DCTSIZE2 * sizeof(JCOEF);
    }
    return bytes;
}

std::string tooLarge(int w, int h) { return "dimensions " + std::to_string(w) + " x " + std::to_string(h) + " too large"; }

}  // namespace

bool JPEGDecoder::readSize(std::FILE* in, int& width, int& height, std::string& error) {
    Decompressor d(in, kHeaderBlockBytes);
    if (!readHeader(d)) {
        error = std::string("bad JPEG header (") + d.errors.message + ")";
        return false;
    }
    width = int(d.info.image_width);
    height = int(d.info.image_height);
    return true;
}

namespace {

// The decode, its rows held as a picture (`image` given) or handed to the sink.
bool decodeRows(std::FILE* in, const DecodeRequest& request, RowSink* sink, ImagePtr* image, std::string& error) {
    Decompressor d(in, kDecodeBlockBytes);
    if (!readHeader(d)) {
        error = std::string("bad JPEG header (") + d.errors.message + ")";
        return false;
    }
    const int w = int(d.info.image_width), h = int(d.info.image_height);
    if (!declaredSizeAllowed(w, h)) {
        error = tooLarge(w, h);
        return false;
    }
    if (!prepareOutput(d, scaleEighths(w, h, request), request.fast)) {
        error = std::string("bad JPEG header (") + d.errors.message + ")";
        return false;
    }
    const size_t coefficients = d.multiScan ? coefficientBytes(d.info) : 0;
    if (coefficients > kMaxDecodeWorkingBytes) {
        error = "progressive JPEG of " + std::to_string(w) + " x " + std::to_string(h) + " too large to decode";
        return false;
    }
    const int sw = int(d.info.output_width), sh = int(d.info.output_height);
    RowReducer reducer(sw, sh, reductionFactor(sw, sh, request), sink);
    // Besides its pixels, a decode holds a band of rows per component.
    const size_t working = coefficients + size_t(w) * 64;
    if (!reducer.start(working, kBatchRows, error)) return false;
    if (!readRows(d, reducer)) {
        error = std::string("corrupt JPEG data (") + d.errors.message + ")";
        return false;
    }
    // Opaque pixels: already premultiplied.
    if (image) *image = reducer.finish();
    return true;
}

}  // namespace

ImagePtr JPEGDecoder::decode(std::FILE* in, const DecodeRequest& request, std::string& error) {
    ImagePtr image;
    return decodeRows(in, request, nullptr, &image, error) ? image : nullptr;
}

bool JPEGDecoder::stream(std::FILE* in, const DecodeRequest& request, RowSink& sink, std::string& error) {
    return decodeRows(in, request, &sink, nullptr, error);
}

}  // namespace vl
