/*
 * Lets the user choose a shader's colours, each through a button on the strip that opens a popover
 * with its own picker. The constructor makes one record per colour, and initializeSliders adds the
 * controls to those marked as picked. A choice comes back through colorPicked, which stores it and
 * renders again, and putValues sends the stored colours. Colour numbers count from 1, in the
 * methods as in the uniform names.
 */
#include "effects/ColorPickedEffect.h"

#include "effects/DualColorPickerController.h"
#include "engine/ES2Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"

namespace vl {

namespace {

constexpr Size kPopoverSize{320, 410};

}  // namespace

ColorPickedEffect::ColorPickedEffect(const char* shaderName, std::vector<ColorSpec> colors) {
    loadWithBuiltInText(shaderName);
    for (size_t i = 0; i < colors.size(); ++i) {
        PickedColor c;
        c.spec = colors[i];
        const std::string n = std::to_string(i + 1);
        // The names are stored in the order red, blue, green, so index 1 must be paired with blue
        // wherever they are used.
        c.uniformNames[0] = "red" + n;
        c.uniformNames[1] = "blue" + n;
        c.uniformNames[2] = "green" + n;
        colors_.push_back(std::move(c));
    }
}

// The controllers hold this effect as their delegate, so their popovers are closed, without
// animation, and released before it goes.
ColorPickedEffect::~ColorPickedEffect() {
    for (PickedColor& c : colors_) {
        if (c.m_colorPopover) c.m_colorPopover->dismissPopoverAnimated(false);
        c.m_colorPopover.reset();
    }
}

void ColorPickedEffect::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    for (size_t i = 0; i < colors_.size(); ++i) {
        PickedColor& c = colors_[i];
        // A colour that is not picked gets no controls, but putValues still sends its value.
        if (!c.spec.picked) continue;
        auto button = Button::create(c.spec.buttonFrame);
        button->setImage(ImageCache::uiImage("color.png"), ControlStateNormal);
        button->setBackgroundColor(c.spec.start);
        button->setAlpha(1.0);
        button->setName("colorButton" + std::to_string(i + 1));
        const int number = static_cast<int>(i + 1);
        connect(button.get(), ControlEvent::TouchDown, [this, number](Control*) { colorAction(number); });
        strip->addSubview(button);
        c.m_colorBtn = button.get();

        auto controller = std::make_shared<DualColorPickerController>();
        controller->setDelegate(this);
        controller->setColor(c.spec.start);
        // This reference is weak, so it must be taken before the move below hands the controller
        // to the popover.
        c.controller = controller;
        c.m_colorPopover = newPopover(std::move(controller), kPopoverSize, {});
    }
}

void ColorPickedEffect::colorAction(int number) {
    const PickedColor* c = at(number);
    if (!hasStrip() || !c || !c->m_colorPopover) return;
    c->m_colorPopover->presentPopoverFromRect(c->spec.anchor, sliderView, true);
}

void ColorPickedEffect::colorPicked(DualColorPickerController* controller, std::span<const float> color) {
    if (color.size() == 4) {
        for (PickedColor& c : colors_) {
            // A null controller is ruled out first, because an expired weak reference also locks
            // to null and would match it.
            if (!controller || c.controller.lock().get() != controller) continue;
            c.red = color[0];
            c.green = color[1];
            c.blue = color[2];
            // The fourth component reaches the button alone; the uniforms carry red, green and
            // blue.
            if (hasStrip() && c.m_colorBtn) c.m_colorBtn->setBackgroundColor({color[0], color[1], color[2], color[3]});
            break;
        }
    }
    if (m_renderer) m_renderer->renderImage(false);
}

void ColorPickedEffect::setDefaults(int width, int height) {
    MultiProgramUI::setDefaults(width, height);
    for (PickedColor& c : colors_) {
        c.red = c.spec.start.r;
        c.green = c.spec.start.g;
        c.blue = c.spec.start.b;
    }
}

void ColorPickedEffect::putValues() {
    MultiProgramUI::putValues();
    for (const PickedColor& c : colors_) {
        setUniform(c.uniformNames[0], c.red);
        setUniform(c.uniformNames[1], c.blue);
        setUniform(c.uniformNames[2], c.green);
    }
}

std::vector<std::pair<std::string, float>> ColorPickedEffect::colorUniforms() const {
    std::vector<std::pair<std::string, float>> out;
    for (const PickedColor& c : colors_) {
        out.emplace_back(c.uniformNames[0], c.red);
        out.emplace_back(c.uniformNames[1], c.blue);
        out.emplace_back(c.uniformNames[2], c.green);
    }
    return out;
}

const ColorPickedEffect::PickedColor* ColorPickedEffect::at(int number) const {
    // Number 1 is index 0; 0, negatives and numbers past the count give null, which the callers
    // check.
    return number >= 1 && number <= colorCount() ? &colors_[static_cast<size_t>(number - 1)] : nullptr;
}

Color ColorPickedEffect::color(int number) const {
    const PickedColor* c = at(number);
    return c ? Color{c->red, c->green, c->blue, 1} : Color::clear();
}

Button* ColorPickedEffect::colorButton(int number) const {
    const PickedColor* c = at(number);
    // The pointer does not own the button, so it is handed out only while there is a strip.
    return c && hasStrip() ? c->m_colorBtn : nullptr;
}

DualColorPickerController* ColorPickedEffect::colorController(int number) const {
    const PickedColor* c = at(number);
    return c ? c->controller.lock().get() : nullptr;
}

EffectPopover* ColorPickedEffect::colorPopover(int number) const {
    const PickedColor* c = at(number);
    return c ? c->m_colorPopover.get() : nullptr;
}

}  // namespace vl
