/*
 * Draws a page of labelled thumbnails from the PNG and JPEG files under a folder.
 * writeContactSheet collects and sorts the paths, makes a Canvas just large enough, then gives
 * each file a square cell, filled row by row. load() picks a decoder by extension and returns null
 * when decoding fails; such a cell shows only the file name, in red.
 */
#include "tools/resgen/ContactSheet.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Text.h"

namespace fs = std::filesystem;

namespace vl::resgen {
namespace {

constexpr int cell = 160;     // room for one image and its name
constexpr int picture = 128;  // longest side an image is shown at
constexpr int columns = 16;

// The caller owns the surface returned. A file that cannot be opened leaves data empty, so the
// header read fails and the result is null.
cairo_surface_t* loadJpeg(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    cairo_surface_t* surface = nullptr;
    if (tj && tjDecompressHeader3(tj, data.data(), data.size(), &w, &h, &sub, &space) == 0) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_surface_flush(surface);
        // BGRX is how an RGB24 pixel lies in memory on a little-endian machine. Passing cairo's
        // stride lets TurboJPEG write straight into the surface.
        if (tjDecompress2(tj, data.data(), data.size(), cairo_image_surface_get_data(surface), w,
                          cairo_image_surface_get_stride(surface), h, TJPF_BGRX, 0) != 0) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        } else {
            cairo_surface_mark_dirty(surface);
        }
    }
    if (tj) tjDestroy(tj);
    return surface;
}

cairo_surface_t* load(const fs::path& path) {
    if (path.extension() == ".jpg") return loadJpeg(path);
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns an error surface rather than null, so the status has to be asked.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// A checkerboard under each image, so transparent parts show.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            const double g = (i + j) % 2 ? 0.55 : 0.45;
            cairo_set_source_rgb(cr, g, g, g);
            // Squares at the right and bottom are cut to the image's edge: a width of 20 gives 8,
            // 8 and 4.
            cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
            cairo_fill(cr);
        }
    }
}

}  // namespace

bool writeContactSheet(const std::string& bundleDir, const std::string& pagePath) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code the walk ends instead of throwing, and the images found up to then are
    // still drawn.
    for (auto it = fs::recursive_directory_iterator(bundleDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".png" || ext == ".jpg")) files.push_back(it->path());
    }
    if (files.empty()) {
        std::fprintf(stderr, "resgen: no images in %s\n", bundleDir.c_str());
        return false;
    }
    // Directory order is unspecified, so sorting by folder and then by name keeps the page the
    // same from run to run.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.parent_path() == b.parent_path() ? a.filename() < b.filename() : a.parent_path() < b.parent_path();
    });
    // Rounds up: 16 files take one row, 17 take two.
    const int rows = static_cast<int>((files.size() + columns - 1) / columns);
    Canvas page(columns * cell, rows * cell);
    cairo_t* cr = page.cr();
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
    cairo_paint(cr);
    for (size_t i = 0; i < files.size(); ++i) {
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        cairo_surface_t* image = load(files[i]);
        if (image) {
            const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
            // Shrinks but never enlarges: 256 x 64 is drawn at 128 x 32, while 20 x 20 keeps its
            // size.
            const double s = std::min(1.0, static_cast<double>(picture) / std::max(w, h));
            // Centres the image in its cell; 128 x 32 starts 16 from the left and 6 + 48 from the
            // top.
            const double dw = w * s, dh = h * s, dx = x + (cell - dw) / 2, dy = y + 6 + (picture - dh) / 2;
            checker(cr, dx, dy, dw, dh);
            // Save and restore keep this image's shift and scale away from the label and the next
            // cells.
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(image);
        }
        // The surface is already released; the pointer only tells here whether loading worked.
        cairo_set_source_rgb(cr, image ? 0.1 : 0.8, 0.1, 0.1);
        Text::draw(cr, files[i].filename().string(), x + cell / 2.0, y + cell - 12, 11);
    }
    return page.write(pagePath);
}

}  // namespace vl::resgen
