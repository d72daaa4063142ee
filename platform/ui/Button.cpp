/*
 * Keeps a button's looks per control state and paints those that fit. Setters store a value under
 * a state's bits and ask for a redraw; draw reads state() once and gets background, image and
 * title through lookup, painting them in that order so the title ends on top. Fading and darkening
 * stand in where a state has no image of its own.
 */
#include "platform/ui/Button.h"

namespace vl {

// Tries the exact bits, then single flags, then normal: state 5 (highlighted and selected) looks
// under 5, 4, 1 and 0. The pointer leads into the map, so callers copy the value before the map
// can change; null means not even normal has one.
template <class T>
const T* Button::lookup(const std::map<unsigned, T>& values, unsigned state) {
    auto it = values.find(state);
    if (it != values.end()) return &it->second;
    for (unsigned flag : {unsigned(ControlStateSelected), unsigned(ControlStateHighlighted), unsigned(ControlStateDisabled)}) {
        if (!(state & flag)) continue;
        it = values.find(flag);
        if (it != values.end()) return &it->second;
    }
    it = values.find(ControlStateNormal);
    return it == values.end() ? nullptr : &it->second;
}

void Button::setImage(ImagePtr image, unsigned state) {
    if (image) images_[state] = std::move(image);
    else images_.erase(state);
    setNeedsDisplay();
}

void Button::setBackgroundImage(StretchableImage image, unsigned state) {
    if (image) backgrounds_[state] = std::move(image);
    else backgrounds_.erase(state);
    setNeedsDisplay();
}

void Button::setTitle(const std::string& title, unsigned state) {
    // An empty title is stored, not erased, so it hides normal's title in that state.
    titles_[state] = title;
    setNeedsDisplay();
}

void Button::setTitleColor(const Color& color, unsigned state) {
    titleColors_[state] = color;
    setNeedsDisplay();
}

void Button::setFont(const std::string& fontName, double size) {
    fontName_ = fontName;
    fontSize_ = size;
    setNeedsDisplay();
}

ImagePtr Button::imageForState(unsigned state) const {
    const ImagePtr* p = lookup(images_, state);
    return p ? *p : nullptr;
}

StretchableImage Button::backgroundImageForState(unsigned state) const {
    const StretchableImage* p = lookup(backgrounds_, state);
    return p ? *p : StretchableImage{};
}

std::string Button::titleForState(unsigned state) const {
    const std::string* p = lookup(titles_, state);
    return p ? *p : std::string();
}

Color Button::titleColorForState(unsigned state) const {
    const Color* p = lookup(titleColors_, state);
    return p ? *p : Color::white();
}

void Button::draw(Canvas& canvas, const Rect& rect) {
    unsigned s = state();
    bool pressed = (s & ControlStateHighlighted) != 0;
    bool disabled = (s & ControlStateDisabled) != 0;
    // count(s) asks for the exact bits, so an image found by falling back does not stop the fade.
    double fade = disabled && adjustDisabled_ && !images_.count(s) && !backgrounds_.count(s) ? 0.5 : 1.0;

    if (StretchableImage bg = backgroundImageForState(s)) canvas.drawStretchableImage(bg, rect, fade);

    if (ImagePtr img = imageForState(s)) {
        // Centred at its own size, shrunk to fit when larger than the button.
        Size sz = img->size();
        // A 100 x 40 image in a 50 x 40 button gives min(1, 0.5, 1) = 0.5 and is drawn 50 x 20. A
        // zero side counts as 1, which avoids dividing by it.
        double k = std::min({1.0, sz.width > 0 ? rect.width() / sz.width : 1.0, sz.height > 0 ? rect.height() / sz.height : 1.0});
        Rect r{rect.midX() - sz.width * k / 2, rect.midY() - sz.height * k / 2, sz.width * k, sz.height * k};
        canvas.drawImage(img, r, fade);
        if (pressed && adjustHighlighted_ && !images_.count(s) && !images_.count(ControlStateHighlighted))
            canvas.maskImage(img, r, Color{0, 0, 0, 0.3f});
    }

    std::string title = titleForState(s);
    if (!title.empty()) {
        Color c = titleColorForState(s);
        c.a *= static_cast<float>(fade);
        canvas.drawText(title, fontName_, fontSize_, rect, TextAlignment::Center, c);
    }
}

}  // namespace vl
