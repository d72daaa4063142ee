// Composing a full editor-like screen at 2x, beside a plain copy of a 640 x 960 image as the baseline.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/base/RunLoop.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"

namespace {

using namespace vl;

// Red rises left to right and green top to bottom, while blue takes the low byte of x ^ y, so
// neighbouring pixels differ and no large area is flat. The scale of 2 makes a 640 x 872 pixel
// image cover 320 x 436 points.
ImagePtr picture(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are packed with no padding. At w = 640, pixel (3, 2) starts at byte (2 * 640 +
            // 3) * 4 = 5132. Widening y first keeps the product out of int range limits.
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // x stops at w - 1, so the value stays below 255: at w = 640 the last column gives 639
            // * 255 / 640 = 254.
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t((x ^ y) & 255);
            p[3] = 255;
        }
    return Image::create(w, h, std::move(px), 2);
}

// Paints a filled disc centred in a w x h point image. The context has twice as many pixels each
// way and cairo is scaled by 2 to match, so the drawing below is in points. The shorter side sets
// the radius: 24 x 8 gives 8 / 2 - 1 = 3, leaving a one-point margin above and below and wide
// empty ends.
ImagePtr box(double w, double h, Color c) {
    BitmapContext ctx(int(w * 2), int(h * 2));
    cairo_t* cr = ctx.cairo();
    cairo_scale(cr, 2, 2);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
    return ctx.makeImage(2);
}

// The editor's kind of screen: the GL view's layer image, a drawer pattern, a toolbar with a bar image at
// alpha 0.7, a menu of names, and twenty controls (buttons with images, sliders with two-label captions).
void buildScreen(Window& window) {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 480});
    root->setBackgroundPattern(box(16, 16, {0.2f, 0.2f, 0.2f, 1}));
    window.addSubview(root);
    auto gl = std::make_shared<View>(Rect{0, 0, 320, 436});
    gl->setLayerContents(picture(640, 872));
    root->addSubview(gl);

    auto menu = std::make_shared<View>(Rect{0, 0, 320, 45});
    menu->setBackgroundColor({0, 0, 0, 0.5f});
    const char* names[] = {"INPUT", "SEPIA", "LOMO", "CROSS", "GLOW", "SKETCH", "HDR"};
    for (int i = 0; i < 7; ++i) {
        // Labels step by 75 points, so the fifth (x = 305) straddles the menu's right edge at 320
        // and the last two (380 and 455) lie wholly beyond it.
        auto l = Label::create({5 + i * 75.0, 0, 70, 45});
        l->setText(names[i]);
        l->setFont("NeutraText-Demi", 14);
        l->setTextColor(Color::white());
        menu->addSubview(l);
    }
    gl->addSubview(menu);

    auto strip = std::make_shared<View>(Rect{0, 300, 320, 136});
    strip->setBackgroundPattern(box(8, 8, {0.3f, 0.3f, 0.35f, 1}));
    gl->addSubview(strip);
    ImagePtr track = box(24, 8, {0.3f, 0.5f, 0.9f, 1}), grey = box(24, 8, {0.6f, 0.6f, 0.6f, 1});
    ImagePtr thumb = box(26, 26, {0.9f, 0.9f, 0.9f, 1}), icon = box(34, 34, {0.9f, 0.6f, 0.2f, 1});
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: i = 7 falls in column 2, row 1, at (85, 45). The last column ends at x
        // = 199, clear of the sliders that start at 210.
        auto b = Button::create({5 + (i % 5) * 40.0, 5 + (i / 5) * 40.0, 34, 34});
        b->setImage(icon);
        strip->addSubview(b);
        auto s = Slider::create({210, 8 + i * 12.0, 100, 10});
        s->setMinimumTrackImage({track, 10, 0});
        s->setMaximumTrackImage({grey, 10, 0});
        s->setThumbImage(thumb);
        s->setValue(i / 10.0);
        strip->addSubview(s);
        if (i < 4) {
            // Counts down so that the black copy, offset by (0.5, 0.8), is added before the white
            // one it shadows.
            for (int shadow = 1; shadow >= 0; --shadow) {
                auto cap = Label::create({210 + shadow * 0.5, 60 + i * 15 + shadow * 0.8, 100, 14});
                cap->setText("Opacity");
                cap->setFont("NeutraText-Demi", 14);
                cap->setTextColor(shadow ? Color::black() : Color::white());
                strip->addSubview(cap);
            }
        }
    }

    auto bar = std::make_shared<Toolbar>(Rect{0, 436, 320, 44});
    bar->setBackgroundImage(box(20, 44, {0.1f, 0.1f, 0.1f, 1}));
    bar->setAlpha(0.7);
    root->addSubview(bar);
}

void BM_ComposeEditorScreen(benchmark::State& state) {
    RunLoop::main().useVirtualClock(true);
    Window window({320, 480}, 2);
    buildScreen(window);
    // Sized in pixels: the 320 x 480 point window at scale 2. It is created once, outside the
    // loop, so its allocation is not timed.
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    window.composeInto(screen);  // warm the image surfaces and glyph caches
    for (auto _ : state) {
        window.composeInto(screen);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
    }
    cairo_surface_destroy(screen);
}
BENCHMARK(BM_ComposeEditorScreen)->Unit(benchmark::kMillisecond);

void BM_CopyPlainImage(benchmark::State& state) {
    ImagePtr img = picture(640, 960);
    // Fetched before the loop, so getting a cairo surface from the image is not part of the copy's
    // time.
    cairo_surface_t* src = Canvas::surfaceFor(img);
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(screen);
        // SOURCE replaces the destination pixels instead of blending over them, which keeps this a
        // plain copy.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Cairo requires a flush before a surface's pixels are read directly, and it puts any
        // pending drawing inside the timed step.
        cairo_surface_flush(screen);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
    }
    cairo_surface_destroy(screen);
}
BENCHMARK(BM_CopyPlainImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
