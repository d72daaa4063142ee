/*
 * Writes PNG and JPEG files through libpng and libjpeg, and reads the process's memory figures
 * from Linux's /proc. Both writers have the caller's function fill one reused row buffer and pass
 * that row to the library before asking for the next. For PNG, writePNG owns the file, the libpng
 * state and the row buffers, while writeRowsPNG does the work that an error can jump out of. An
 * interlaced PNG asks for every row once per pass, so the row function must give the same bytes
 * each time.
 */
#include "support/GeneratedImages.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <fstream>
#include <memory>

namespace vl::test {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The row as the layout stores it.
void packRow(const uint8_t* rgba, int width, const PNGLayout& layout, std::vector<uint8_t>& out) {
    const int channels = layout.colorType == PNG_COLOR_TYPE_GRAY      ? 1
                         : layout.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : layout.colorType == PNG_COLOR_TYPE_RGB        ? 3
                         : layout.colorType == PNG_COLOR_TYPE_PALETTE    ? 1
                                                                         : 4;
    // Depth 8 gives 1 byte and 16 gives 2; a smaller depth would give 0 and an empty row.
    const int bytes = layout.bitDepth / 8;
    out.assign(size_t(width) * channels * bytes, 0);
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = rgba + size_t(x) * 4;
        uint8_t sample[4] = {p[0], p[1], p[2], p[3]};
        // Alpha moves from byte 3 to the second sample; the other layouts take their samples from
        // the front of the pixel as they stand.
        if (layout.colorType == PNG_COLOR_TYPE_GRAY_ALPHA) sample[1] = p[3];
        // Repeating the byte at depth 16 turns 128 into 128 * 256 + 128 = 32896, which is 128 *
        // 257.
        for (int c = 0; c < channels; ++c)
            for (int b = 0; b < bytes; ++b) out[(size_t(x) * channels + c) * bytes + b] = sample[c];
    }
}

struct PNGWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng accepts null pointers here, so a writer whose creation failed is destroyed without
    // harm.
    ~PNGWriter() { png_destroy_write_struct(&png, &info); }
};

bool writeRowsPNG(PNGWriter& w, std::FILE* f, int width, int height, const PNGLayout& layout, const RowFunction& row,
                  std::vector<uint8_t>& rgba, std::vector<uint8_t>& packed) {
    // libpng reports an error by jumping back to this line, where setjmp then returns non-zero.
    // The row buffers belong to writePNG, so they are still released normally after a jump.
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_init_io(w.png, f);
    png_set_IHDR(w.png, w.info, png_uint_32(width), png_uint_32(height), layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const auto& e : layout.palette) {
            colours.push_back({e[0], e[1], e[2]});
            alphas.push_back(e[3]);
        }
        png_set_PLTE(w.png, w.info, colours.data(), int(colours.size()));
        png_set_tRNS(w.png, w.info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_set_filter(w.png, 0, PNG_FILTER_NONE);
    png_set_compression_level(w.png, 1);
    png_write_info(w.png, w.info);
    // 7 passes for Adam7, otherwise 1. Whole rows are handed over in each pass and libpng picks
    // out the pixels that pass needs.
    const int passes = png_set_interlace_handling(w.png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            row(y, rgba.data());
            packRow(rgba.data(), width, layout, packed);
            png_write_row(w.png, packed.data());
        }
    png_write_end(w.png, nullptr);
    return true;
}

struct JPEGWriter {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    JPEGWriter() {
        // The error manager must be in place before jpeg_create_compress, which may already report
        // through it. info keeps a pointer to errors, so the object must stay where it was built.
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
    }
    ~JPEGWriter() { jpeg_destroy_compress(&info); }
};

long fieldKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon keeps a field from matching a longer name that starts the same way.
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

}  // namespace

bool writePNG(const std::string& path, int width, int height, const PNGLayout& layout, const RowFunction& row) {
    // Declared before the writer, so the file is closed after the libpng state is destroyed.
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    PNGWriter w;
    if (!f || !w.png || !w.info) return false;
    std::vector<uint8_t> rgba(size_t(width) * 4), packed;
    return writeRowsPNG(w, f.get(), width, height, layout, row, rgba, packed);
}

bool writeJPEG(const std::string& path, int width, int height, int quality, const RowFunction& row) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    JPEGWriter w;  // libjpeg's default error handler ends the process, which suits a test's own writer
    jpeg_stdio_dest(&w.info, f.get());
    w.info.image_width = JDIMENSION(width);
    w.info.image_height = JDIMENSION(height);
    w.info.input_components = 4;
    // The fourth byte is skipped, so alpha has no effect. This is set before jpeg_set_defaults,
    // which chooses the file's colour space from it.
    w.info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&w.info);
    jpeg_set_quality(&w.info, quality, TRUE);
    jpeg_start_compress(&w.info, TRUE);
    std::vector<uint8_t> rgba(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        row(y, rgba.data());
        JSAMPROW line = rgba.data();
        jpeg_write_scanlines(&w.info, &line, 1);
    }
    jpeg_finish_compress(&w.info);
    return true;
}

// An absent field comes back as -1 and is raised to 0 here, so it cannot wrap to a huge size.
size_t peakResidentBytes() { return size_t(std::max(0L, fieldKilobytes("VmHWM"))) * 1024; }

bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The write reaches the kernel only on the flush, so a refusal shows in the stream state from
    // here on.
    clear.flush();
    return bool(clear);
}

}  // namespace vl::test
