#pragma once

// A small screen of the editor's kind for the screenshot and script tests: a custom button with a
// highlighted image, a caption label, and a slider with two caption labels (black under white, 14 points).

#include <cmath>
#include <memory>

#include "platform/graphics/BitmapContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Window.h"

namespace vl::test {

// A w x h point image at scale 2: a rounded box in `fill` with a darker 1-point edge.
inline ImagePtr boxImage(double w, double h, Color fill, double radius) {
    BitmapContext ctx(static_cast<int>(w * 2), static_cast<int>(h * 2));
    cairo_t* cr = ctx.cairo();
    cairo_scale(cr, 2, 2);
    cairo_new_path(cr);
    cairo_arc(cr, w - radius, radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, w - radius, h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, radius, h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius, radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, fill.r * 0.5, fill.g * 0.5, fill.b * 0.5, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return ctx.makeImage(2);
}

struct SmallScreen {
    std::shared_ptr<View> root;
    std::shared_ptr<Button> button;
    std::shared_ptr<Label> status;
    std::shared_ptr<Slider> slider;
    int taps = 0;
};

inline std::unique_ptr<SmallScreen> buildSmallScreen(Window& window) {
    auto s = std::make_unique<SmallScreen>();
    s->root = std::make_shared<View>(Rect{0, 0, 320, 480});
    s->root->setBackgroundColor({0.18f, 0.2f, 0.24f, 1});
    window.addSubview(s->root);

    s->button = Button::create({20, 40, 120, 44});
    s->button->setName("buttonOpen");
    s->button->setBackgroundImage(StretchableImage(boxImage(40, 44, {0.95f, 0.55f, 0.2f, 1}, 8), 19, 21));
    s->button->setBackgroundImage(StretchableImage(boxImage(40, 44, {0.6f, 0.3f, 0.1f, 1}, 8), 19, 21),
                                  ControlStateHighlighted);
    s->button->setTitle("Open");
    s->button->setTitleColor(Color::white());
    s->button->setFont("NeutraText-Demi", 18);
    s->root->addSubview(s->button);

    s->status = Label::create({160, 40, 150, 44});
    s->status->setName("status");
    s->status->setText("Tapped");
    s->status->setTextColor({0.9f, 0.9f, 0.3f, 1});
    s->status->setFont("NeutraText-Demi", 18);
    s->status->setHidden(true);
    s->root->addSubview(s->status);
    SmallScreen* raw = s.get();
    s->button->addTarget(ControlEvent::TouchUpInside, [raw](Control*) {
        ++raw->taps;
        raw->status->setHidden(false);
    });

    // The panels' caption: black text 0.5 right and 0.8 below white text.
    for (int shadow = 1; shadow >= 0; --shadow) {
        auto caption = Label::create({20 + shadow * 0.5, 120 + shadow * 0.8, 200, 60});
        caption->setText("Opacity");
        caption->setFont("NeutraText-Demi", 14);
        caption->setTextColor(shadow ? Color::black() : Color::white());
        s->root->addSubview(caption);
    }
    s->slider = Slider::create({20, 170, 200, 10});
    s->slider->setName("slStrength");
    s->slider->setMinimumTrackImage(StretchableImage(boxImage(24, 8, {0.25f, 0.55f, 0.95f, 1}, 4), 10, 0));
    s->slider->setMaximumTrackImage(StretchableImage(boxImage(24, 8, {0.6f, 0.6f, 0.62f, 1}, 4), 10, 0));
    s->slider->setThumbImage(boxImage(26, 26, {0.92f, 0.92f, 0.92f, 1}, 13));
    s->slider->setValue(0.3);
    s->root->addSubview(s->slider);
    return s;
}

}  // namespace vl::test
