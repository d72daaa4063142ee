// Interface images, drawn at 2x: the processing overlay, backgrounds and bars, buttons in each of their states,
// slider parts and the popover skin. One look throughout: graphite surfaces, light line icons, a blue-grey accent
// for highlighted and selected states, faded icons for disabled ones.

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "tools/resgen/BundleImages.h"
#include "tools/resgen/Icons.h"
#include "tools/resgen/Noise.h"
#include "tools/resgen/Registry.h"
#include "tools/resgen/Style.h"
#include "tools/resgen/Text.h"
#include "tools/resgen/Thumbnails.h"

namespace vl::resgen {
namespace {

constexpr double pi = 3.141592653589793;

enum class State { Normal, Active, Disabled };
using Icon = std::function<void(cairo_t*)>;

// A canvas of w x h points at 2x, its context scaled so painters draw in points.
Canvas points(double w, double h) {
    Canvas canvas(static_cast<int>(std::lround(w * style::scale)), static_cast<int>(std::lround(h * style::scale)));
    cairo_scale(canvas.cr(), style::scale, style::scale);
    return canvas;
}

// Draws an icon of the 24-unit grid centred in a box of `size` points at (cx, cy).
void placeIcon(cairo_t* cr, const Icon& icon, double cx, double cy, double size, State state) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 24, size / 24);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (state == State::Active) setRgb(cr, style::accentLight);
    else setRgb(cr, style::ink, state == State::Disabled ? 0.3 : 1.0);
    icon(cr);
    cairo_restore(cr);
}

// Toolbar buttons: the icon alone on the bar; highlighted or selected adds an accent plate beneath it.
Canvas toolbarButton(double w, double h, const Icon& icon, State state) {
    Canvas canvas = points(w, h);
    cairo_t* cr = canvas.cr();
    if (state == State::Active) {
        roundedRect(cr, 3, 3, w - 6, h - 6, 7);
        setRgb(cr, style::accent, 0.45);
        cairo_fill(cr);
    }
    placeIcon(cr, icon, w / 2, h / 2, 26, state);
    return canvas;
}

// Round buttons over the picture (control strip, drawers): a dark disc keeps the icon readable on any photo.
Canvas roundButton(double size, const Icon& icon, State state, double iconSize = 0) {
    Canvas canvas = points(size, size);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, size / 2, size / 2, size / 2 - 1.5, 0, 2 * pi);
    if (state == State::Active) setRgb(cr, style::accent, 0.9);
    else cairo_set_source_rgba(cr, 0.08, 0.08, 0.09, state == State::Disabled ? 0.35 : 0.6);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setRgb(cr, style::ink, state == State::Disabled ? 0.15 : 0.35);
    cairo_stroke(cr);
    placeIcon(cr, icon, size / 2, size / 2, iconSize > 0 ? iconSize : size * 0.62,
              state == State::Active ? State::Normal : state);
    return canvas;
}

// Wide buttons: an icon and a word in a pill.
Canvas pillButton(double w, double h, const Icon& icon, const std::string& word, State state) {
    Canvas canvas = points(w, h);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    if (state == State::Active) setRgb(cr, style::accent, 0.95);
    else cairo_set_source_rgba(cr, 0.1, 0.1, 0.11, state == State::Disabled ? 0.4 : 0.7);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setRgb(cr, style::ink, state == State::Disabled ? 0.15 : 0.4);
    cairo_stroke(cr);
    const State inkState = state == State::Active ? State::Normal : state;
    placeIcon(cr, icon, h / 2 + 4, h / 2, h * 0.6, inkState);
    setRgb(cr, style::ink, state == State::Disabled ? 0.3 : 1.0);
    Text::draw(cr, word, (h + w) / 2 + 2, h / 2, 14);
    return canvas;
}

// The white and black brush choices: a swatch of the brush colour, ringed in the accent when selected.
Canvas brushSwatch(double shade, bool selected) {
    Canvas canvas = points(34, 34);
    cairo_t* cr = canvas.cr();
    if (selected) {
        cairo_arc(cr, 17, 17, 15.5, 0, 2 * pi);
        setRgb(cr, style::accentLight);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 17, 17, 11, 0, 2 * pi);
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1 - shade, 1 - shade, 1 - shade, 0.6);
    cairo_stroke(cr);
    return canvas;
}

// A tiled background of w x h points: a base colour with fine periodic noise and an optional motif.
Canvas pattern(double w, double h, const double base[3], double grain, uint32_t seed,
               const std::function<void(cairo_t*)>& motif = nullptr) {
    Canvas canvas = points(w, h);
    const Noise noise(seed);
    const int pw = canvas.width(), ph = canvas.height();
    canvas.paintPixels([&](int x, int y, double* rgba) {
        const double n = (noise.fbm(x * 8.0 / pw, y * 8.0 / ph, 8, 3) - 0.5) * grain +
                         (noise.hash(x % pw, y % ph) - 0.5) * grain * 0.5;
        for (int c = 0; c < 3; ++c) rgba[c] = base[c] + n;
    });
    if (motif) motif(canvas.cr());
    return canvas;
}

// A bar: a vertical gradient with a light top edge and a dark bottom edge.
Canvas bar(double w, double h, double top, double bottom) {
    Canvas canvas = points(w, h);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(shade, 0, top, top, top * 1.04);
    cairo_pattern_add_color_stop_rgb(shade, 1, bottom, bottom, bottom * 1.04);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, w, 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_move_to(cr, 0, h - 0.5);
    cairo_line_to(cr, w, h - 0.5);
    cairo_stroke(cr);
    return canvas;
}

// The selected item of a menu or strip: a soft accent plate with a bright base line.
Canvas cellHighlight(double w, double h, double strength) {
    Canvas canvas = points(w, h);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 2, 5, w - 4, h - 10, 6);
    setRgb(cr, style::accent, 0.35 * strength);
    cairo_fill(cr);
    roundedRect(cr, 8, h - 5, w - 16, 2.5, 1.25);
    setRgb(cr, style::accentLight, strength);
    cairo_fill(cr);
    return canvas;
}

// The selected thumbnail's frame: 130 x 130 points around the 120-point thumbnail, open in the middle.
Canvas border() {
    Canvas canvas = points(130, 130);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 2, 2, 126, 126, 6);
    setRgb(cr, style::accentLight);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return canvas;
}

Canvas proc() {
    Canvas canvas = points(200, 160);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 0.5, 199, 159, 18);
    cairo_set_source_rgba(cr, 0.06, 0.06, 0.07, 0.78);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6.0;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2 + 0.8 * i / 11.0);
        cairo_move_to(cr, 100 + 14 * std::cos(a), 66 + 14 * std::sin(a));
        cairo_line_to(cr, 100 + 26 * std::cos(a), 66 + 26 * std::sin(a));
        cairo_stroke(cr);
    }
    setRgb(cr, style::ink);
    Text::draw(cr, "Processing", 100, 124, 18);
    return canvas;
}

// Slider tracks: 21 x 10 points, a rounded 4-point bar, stretched between its 10-point caps.
Canvas track(const double colour[3], double alpha) {
    Canvas canvas = points(21, 10);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 3, 20, 4, 2);
    setRgb(cr, colour, alpha);
    cairo_fill(cr);
    return canvas;
}

// The slider thumb: a steel screw head with a slot.
Canvas screw() {
    Canvas canvas = points(24, 24);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 12, 12.8, 10, 0, 2 * pi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_pattern_t* steel = cairo_pattern_create_radial(9, 8, 1, 12, 12, 10);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.6, 0.62, 0.65);
    cairo_arc(cr, 12, 12, 10, 0, 2 * pi);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.25, 0.26, 0.28, 0.8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.3, 0.31, 0.33, 0.9);
    cairo_move_to(cr, 7.5, 16.5);
    cairo_line_to(cr, 16.5, 7.5);
    cairo_stroke(cr);
    return canvas;
}

// The colour buttons: a ring whose middle is open, so the button's own colour shows as the swatch.
Canvas colorRing() {
    Canvas canvas = points(42, 42);
    cairo_t* cr = canvas.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 42, 42);
    cairo_arc(cr, 21, 21, 17, 0, 2 * pi);
    cairo_set_source_rgb(cr, style::surface[0], style::surface[1], style::surface[2]);
    cairo_fill(cr);
    cairo_arc(cr, 21, 21, 17, 0, 2 * pi);
    setRgb(cr, style::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return canvas;
}

// The popover bubble: a dark rounded panel inside a 13-point shadow margin; stretchable at (31, 31).
Canvas popoverBg() {
    Canvas canvas = points(64, 64);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 13 - i * 2, 13 - i * 2 + 1, 38 + i * 4, 38 + i * 4, 8 + i * 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_fill(cr);
    }
    roundedRect(cr, 13, 13, 38, 38, 8);
    cairo_set_source_rgba(cr, 0.14, 0.15, 0.16, 0.97);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_stroke(cr);
    return canvas;
}

// The popover arrows, in the bubble's colour; `direction` 0 up, 1 down, 2 left, 3 right.
Canvas popoverArrow(int direction) {
    const bool vertical = direction < 2;
    Canvas canvas = points(vertical ? 36 : 19, vertical ? 19 : 36);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, vertical ? 18 : 9.5, vertical ? 9.5 : 18);
    cairo_rotate(cr, std::array<double, 4>{0, pi, -pi / 2, pi / 2}[direction]);
    cairo_move_to(cr, -18, 9.5);
    cairo_line_to(cr, 0, -8.5);
    cairo_line_to(cr, 18, 9.5);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.14, 0.15, 0.16, 0.97);
    cairo_fill(cr);
    return canvas;
}

Canvas neutralTile() {
    Canvas canvas(thumbnailPixels, thumbnailPixels);
    drawNeutralTile(canvas, "", "");
    return canvas;
}

void diagonalLines(cairo_t* cr, double size, double alpha) {
    cairo_set_line_width(cr, 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (double d = -size; d <= size; d += 4) {
        cairo_move_to(cr, d, size);
        cairo_line_to(cr, d + size, 0);
    }
    cairo_stroke(cr);
}

void dots(cairo_t* cr, double size, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (double y = 2; y < size; y += 4)
        for (double x = 2; x < size; x += 4) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.6, 0, 2 * pi);
        }
    cairo_fill(cr);
}

// The same icon in each of the states a control uses, under their names.
void states(Registry& registry, const std::string& normal, const std::string& active, const std::string& disabled,
            const std::function<Canvas(State)>& draw) {
    registry.add(normal, [draw] { return draw(State::Normal); });
    if (!active.empty()) registry.add(active, [draw] { return draw(State::Active); });
    if (!disabled.empty()) registry.add(disabled, [draw] { return draw(State::Disabled); });
}

}  // namespace

void addInterface(Registry& registry) {
    registry.add("proc.png", proc);
    registry.add("t1.jpg", neutralTile);
    registry.add("border.png", border);

    // Backgrounds and bars.
    static constexpr double graphite[3] = {0.15, 0.155, 0.165};
    static constexpr double darker[3] = {0.06, 0.06, 0.065};
    static constexpr double drawer[3] = {0.13, 0.15, 0.17};
    static constexpr double brushDrawer[3] = {0.15, 0.14, 0.16};
    registry.add("bga.png", [] { return pattern(64, 64, graphite, 0.04, 1); });
    registry.add("bgb.png", [] { return pattern(32, 32, darker, 0.05, 2); });
    registry.add("maskbg3.png", [] { return pattern(32, 32, drawer, 0.03, 3, [](cairo_t* cr) { diagonalLines(cr, 32, 0.05); }); });
    registry.add("brushmaskbg.png", [] { return pattern(32, 32, brushDrawer, 0.03, 4, [](cairo_t* cr) { dots(cr, 32, 0.07); }); });
    registry.add("bar.png", [] { return bar(320, 47, 0.24, 0.11); });
    registry.add("bar45.png", [] { return bar(160, 45, 0.2, 0.1); });
    // The effect menu stretches its middle column to each item, the narrowest 25 points wide.
    registry.add("cell45c.png", [] { return cellHighlight(21, 45, 1.0); });
    registry.add("cell45b.png", [] { return cellHighlight(80, 45, 0.8); });

    // Main toolbar: open a photo, the four effect groups, apply, save and share.
    auto toolbar = [&](const std::string& normal, const std::string& active, double h, Icon icon) {
        states(registry, bundleFileName(normal), bundleFileName(active), "",
               [icon, h](State s) { return toolbarButton(45, h, icon, s); });
    };
    toolbar("ia", "ia_s", 45, icons::photo);
    toolbar("ads.png", "ads_s.png", 44, icons::sliders);
    toolbar("cl.png", "cl_s.png", 44, [](cairo_t* cr) { icons::colours(cr, 1.0); });
    toolbar("efec.png", "efec_s.png", 44, icons::wand);
    toolbar("sty.png", "sty_s.png", 44, icons::brush);
    toolbar("app", "apply_s", 45, icons::check);
    toolbar("sv", "sa_s", 45, icons::share);

    // Control strip.
    states(registry, "fea.png", "fea_s.png", "", [](State s) { return roundButton(34, icons::tune, s); });
    states(registry, "pre.png", "pre_s.png", "", [](State s) { return roundButton(34, icons::grid, s); });
    registry.add("match_btn.png", [] { return pillButton(98, 32, icons::match, "MATCH", State::Normal); });
    registry.add("image_btn.png", [] { return pillButton(98, 32, icons::photo, "IMAGE", State::Normal); });
    registry.add("color.png", colorRing);

    // Sliders and the popover skin.
    registry.add("blue_new.png", [] { return track(style::accentLight, 1.0); });
    registry.add("blue_track.png", [] { return track(style::accentLight, 1.0); });
    registry.add("gray_new.png", [] { return track(style::ink, 0.35); });
    registry.add("grey_track.png", [] { return track(style::ink, 0.35); });
    registry.add("screw.png", screw);
    registry.add("popoverBg.png", popoverBg);
    const char* arrows[4] = {"popoverArrowUp.png", "popoverArrowDown.png", "popoverArrowLeft.png", "popoverArrowRight.png"};
    for (int d = 0; d < 4; ++d) registry.add(arrows[d], [d] { return popoverArrow(d); });

    // Shape-mask drawer.
    states(registry, "maska.png", "maska_s.png", "", [](State s) { return roundButton(43, icons::circleMask, s); });
    states(registry, "plusmask.png", "plusmask_s.png", "plusmask_d.png",
           [](State s) { return roundButton(36, icons::plusCircle, s); });
    states(registry, "rev.png", "rev_s.png", "rev_d.png", [](State s) { return roundButton(36, icons::trash, s); });
    states(registry, "inv.png", "inv_s.png", "inv_d.png", [](State s) { return roundButton(36, icons::invert, s); });

    // Brush-mask drawer.
    states(registry, "brushmask.png", "brushmask_s.png", "", [](State s) { return roundButton(43, icons::brush, s); });
    registry.add("white.png", [] { return brushSwatch(1.0, false); });
    registry.add("white_s.png", [] { return brushSwatch(1.0, true); });
    registry.add("black.png", [] { return brushSwatch(0.0, false); });
    registry.add("black_s.png", [] { return brushSwatch(0.0, true); });
    states(registry, "remove_btn.png", "remove_btn2.png", "remove_btn3.png",
           [](State s) { return pillButton(98, 32, icons::trash, "CLEAR", s); });
    states(registry, "invert_btn.png", "invert_s2.png", "invert_btn3.png",
           [](State s) { return pillButton(98, 32, icons::invert, "INVERT", s); });
}

}  // namespace vl::resgen
