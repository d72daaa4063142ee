#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace vl::resgen {

// A cairo image surface of a given pixel size with its drawing context, written out as PNG or JPEG.
// Drawing is either through cairo (cr()) or pixel by pixel (setPixel, straight colour 0..1).
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&&) = delete;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Fills every pixel from f(x, y, rgba): straight colour 0..1, alpha last.
    template <class F>
    void paintPixels(F f) {
        cairo_surface_flush(surface_);
        double rgba[4];
        for (int y = 0; y < height_; ++y) {
            uint32_t* r = row(y);
            for (int x = 0; x < width_; ++x) {
                rgba[0] = rgba[1] = rgba[2] = 0.0;
                rgba[3] = 1.0;
                f(x, y, rgba);
                r[x] = pack(rgba);
            }
        }
        cairo_surface_mark_dirty(surface_);
    }
    void setPixel(int x, int y, double r, double g, double b, double a = 1.0);
    // Straight colour of a pixel, 0..1 per channel.
    void pixel(int x, int y, double rgba[4]) const;

    // The file type follows the extension: ".jpg" is JPEG (quality 90), anything else PNG. False on failure.
    bool write(const std::string& path) const;

private:
    bool writeJpeg(const std::string& path) const;
    uint32_t* row(int y) const;
    static uint32_t pack(const double rgba[4]);

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace vl::resgen
