#include "platform/graphics/PNGDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/PixelFormat.h"
#include "platform/graphics/RowReducer.h"

namespace vl {
namespace {

struct Errors {
    std::jmp_buf jump;
    char message[200];
};

[[noreturn]] void jumpBack(png_structp png, png_const_charp message) {
    auto* errors = static_cast<Errors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    std::longjmp(errors->jump, 1);
}

// Warnings are about ancillary chunks, which are skipped: the picture itself is whole.
void ignoreWarning(png_structp, png_const_charp) {}

// libpng's reader, its errors jumping back into the step that called it. Each step below makes its libpng calls
// under a setjmp of its own and holds no object with a destructor, so the jump skips nothing.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Errors errors{};
    int width = 0, height = 0, passes = 1;

    Reader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, jumpBack, ignoreWarning);
        if (png) info = png_create_info_struct(png);
        std::snprintf(errors.message, sizeof errors.message, "out of memory");
    }
    ~Reader() { png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

bool readHeader(Reader& r, std::FILE* in) {
    if (!r.png || !r.info) return false;
    if (setjmp(r.errors.jump)) return false;
    png_init_io(r.png, in);
    png_read_info(r.png, r.info);
    r.width = int(png_get_image_width(r.png, r.info));
    r.height = int(png_get_image_height(r.png, r.info));
    return true;
}

// Every colour type and depth to 8-bit RGBA.
bool prepareOutput(Reader& r) {
    if (setjmp(r.errors.jump)) return false;
    png_set_expand(r.png);  // palette, grey below 8 bits and transparency chunks to full channels
    png_set_scale_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xFF, PNG_FILLER_AFTER);
    r.passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == size_t(r.width) * 4;
}

bool readRows(Reader& r, RowReducer& reducer) {
    if (setjmp(r.errors.jump)) return false;
    for (int y = 0; y < r.height; ++y) {
        uint8_t* row = reducer.rows(1);
        if (!row) return false;
        png_read_row(r.png, row, nullptr);
        pixels::premultiply(row, size_t(r.width));
        reducer.rowsDone(1);
    }
    return true;
}

// Interlaced at full size: each pass fills in its pixels of every row, so all rows are there from the start.
bool readInterlacedWhole(Reader& r, RowReducer& reducer) {
    if (setjmp(r.errors.jump)) return false;
    uint8_t* all = reducer.rows(r.height);
    if (!all) return false;
    const size_t stride = size_t(r.width) * 4;
    for (int pass = 0; pass < r.passes; ++pass)
        for (int y = 0; y < r.height; ++y) png_read_row(r.png, all + size_t(y) * stride, nullptr);
    pixels::premultiply(all, size_t(r.width) * size_t(r.height));
    reducer.rowsDone(r.height);
    return true;
}

// Interlaced and reduced: the last pass holds the odd rows whole; each stands in for the even row above it too
// (and the last odd row for a last even one).
bool readInterlacedReduced(Reader& r, RowReducer& reducer, uint8_t* row) {
    if (setjmp(r.errors.jump)) return false;
    for (int pass = 0; pass < r.passes; ++pass)
        for (int y = 0; y < r.height; ++y) {
            png_read_row(r.png, row, nullptr);
            if (pass != r.passes - 1 || y % 2 == 0) continue;
            pixels::premultiply(row, size_t(r.width));
            reducer.addRow(row);
            reducer.addRow(row);
        }
    if (r.height % 2 == 1) reducer.addRow(row);
    return reducer.complete();
}

std::string reason(const char* what, const Reader& r) { return std::string(what) + " (" + r.errors.message + ")"; }

}  // namespace

bool PNGDecoder::readSize(std::FILE* in, int& width, int& height, std::string& error) {
    Reader r;
    if (!readHeader(r, in)) {
        error = reason("bad PNG header", r);
        return false;
    }
    width = r.width;
    height = r.height;
    return true;
}

namespace {

// The decode, its rows held as a picture (`image` given) or handed to the sink.
bool decodeRows(std::FILE* in, const DecodeRequest& request, RowSink* sink, ImagePtr* image, std::string& error) {
    Reader r;
    if (!readHeader(r, in)) {
        error = reason("bad PNG header", r);
        return false;
    }
    if (!declaredSizeAllowed(r.width, r.height)) {
        error = "dimensions " + std::to_string(r.width) + " x " + std::to_string(r.height) + " too large";
        return false;
    }
    if (!prepareOutput(r)) {
        error = reason("unsupported PNG", r);
        return false;
    }
    const bool interlaced = r.passes > 1;
    const int factor = reductionFactor(r.width, r.height, request);
    RowReducer reducer(r.width, r.height, factor, sink);
    // libpng keeps the row being read and the one before it.
    const size_t working = size_t(r.width) * 4 * 3 + 64 * 1024;
    // Interlaced at full size, every row is asked for at once.
    const int batch = interlaced && factor == 1 ? r.height : 1;
    if (!reducer.start(working, batch, error)) return false;
    bool read;
    if (!interlaced) {
        read = readRows(r, reducer);
    } else if (factor == 1) {
        read = readInterlacedWhole(r, reducer);
    } else {
        std::vector<uint8_t> row(size_t(r.width) * 4);
        read = readInterlacedReduced(r, reducer, row.data());
    }
    if (!read) {
        error = reason("corrupt PNG data", r);
        return false;
    }
    if (image) *image = reducer.finish();
    return true;
}

}  // namespace

ImagePtr PNGDecoder::decode(std::FILE* in, const DecodeRequest& request, std::string& error) {
    ImagePtr image;
    return decodeRows(in, request, nullptr, &image, error) ? image : nullptr;
}

bool PNGDecoder::stream(std::FILE* in, const DecodeRequest& request, RowSink& sink, std::string& error) {
    return decodeRows(in, request, &sink, nullptr, error);
}

}  // namespace vl
