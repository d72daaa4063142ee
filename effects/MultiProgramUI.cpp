#include "effects/MultiProgramUI.h"

#include <GLES2/gl2.h>

#include <climits>
#include <cstdlib>

#include "effects/TextureTableController.h"
#include "engine/ES2Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"

namespace vl {

namespace {

// The toolkit's popover; its default delegate lets an outside touch close it, and the effect keeps its
// button state either way.
class ToolkitPopover : public EffectPopover {
public:
    ToolkitPopover(std::shared_ptr<ViewController> content, Size size, const std::vector<View*>& passthrough)
        : popover_(std::move(content)) {
        popover_.setPopoverContentSize(size);
        popover_.setPassthroughViews(passthrough);
    }
    bool isPopoverVisible() const override { return popover_.isPopoverVisible(); }
    void presentPopoverFromRect(const Rect& anchor, View* inView, bool animated) override {
        popover_.presentPopoverFromRect(anchor, inView, PopoverArrowDirectionAny, animated);
    }
    void dismissPopoverAnimated(bool animated) override { popover_.dismissPopoverAnimated(animated); }

private:
    Popover popover_;
};

EffectPopoverMaker toolkitPopoverMaker() {
    return [](std::shared_ptr<ViewController> content, Size size, std::vector<View*> passthrough) {
        return std::make_unique<ToolkitPopover>(std::move(content), size, passthrough);
    };
}

EffectPopoverMaker& popoverMaker() {
    static EffectPopoverMaker maker = toolkitPopoverMaker();
    return maker;
}

PresetChooserMaker defaultChooserMaker() {
    return [](const std::string& name, PresetChooserDelegate* delegate) {
        return TextureTableController::create(name, delegate);
    };
}

PresetChooserMaker& chooserMaker() {
    static PresetChooserMaker maker = defaultChooserMaker();
    return maker;
}

// The integer value of a decimal text as a person would read it: leading blanks and a sign allowed, digits
// up to the first other character, 0 when there are none, clamped to the int range.
int integerValue(const std::string& text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void setUniform(MultiProgram& program, const char* name, float value) {
    const int location = program.getUniformHandler(name);
    if (location >= 0) glUniform1f(location, value);
}

}  // namespace

MultiProgramUI::MultiProgramUI() = default;

MultiProgramUI::~MultiProgramUI() {
    // Controls may outlive the effect for a moment (a caller's reference); they must not call back into it.
    if (hasStrip()) {
        for (Control* c : {static_cast<Control*>(slStrength), static_cast<Control*>(aButton),
                           static_cast<Control*>(radiusButton)})
            if (c) c->removeAllTargets();
    }
    if (slRadius && sliderController) slRadius->removeAllTargets();
    if (modesAmount > 0 && m_texturesPopover) m_texturesPopover->dismissPopoverAnimated(false);
    m_texturesPopover.reset();
    if (sliderPopover) sliderPopover->dismissPopoverAnimated(false);
    sliderPopover.reset();
    if (hasStrip()) sliderView->removeFromSuperview();
    ownStrip.reset();
}

void MultiProgramUI::setPopoverMaker(EffectPopoverMaker maker) {
    popoverMaker() = maker ? std::move(maker) : toolkitPopoverMaker();
}

void MultiProgramUI::setPresetChooserMaker(PresetChooserMaker maker) {
    chooserMaker() = maker ? std::move(maker) : defaultChooserMaker();
}

void MultiProgramUI::bindUniforms(View* parent) {
    auto strip = std::make_shared<View>(Rect{0, 0, 320, 70});
    strip->setBackgroundColor(Color::clear());
    strip->setOpaque(false);
    strip->setName("effectControls");
    if (parent) {
        parent->addSubview(strip);
    } else {
        ownStrip = strip;
    }
    sliderView = strip.get();
    stripRef = strip;

    slStrength = buildSlider({3, 3, 200, 10}, nullptr, "Opacity", sliderView);
    slStrength->setContinuous(false);
    slStrength->setName("Opacity");

    if (modesAmount > 0) initializePresets(sliderView);
    initializeSliders(sliderView);
}

Button* MultiProgramUI::buildFeatureButton(View* strip) {
    auto button = Button::create({245, 3, 34, 34});
    button->setImage(ImageCache::uiImage("fea.png"), ControlStateNormal);
    ImagePtr selected = ImageCache::uiImage("fea_s.png");
    button->setImage(selected, ControlStateHighlighted);
    button->setImage(selected, ControlStateSelected);
    button->setAlpha(1.0);
    button->setOpaque(false);
    button->setName("featureButton");
    button->addTarget(ControlEvent::TouchDown, [this](Control* sender) { radiusPopAction(sender); });
    strip->addSubview(button);
    radiusButton = button.get();
    return radiusButton;
}

std::shared_ptr<ViewController> MultiProgramUI::makeSliderContent() {
    auto controller = std::make_shared<ViewController>();
    // A plain view: no background of its own, so the popover's bubble shows through.
    auto view = std::make_shared<View>(Rect{0, 0, 200, 40});
    view->setBackgroundColor(Color::clear());
    view->setOpaque(false);
    view->setAlpha(0.7);
    controller->setView(view);
    return controller;
}

std::unique_ptr<EffectPopover> MultiProgramUI::makePopover(std::shared_ptr<ViewController> content, Size size) {
    content->setContentSizeForViewInPopover(size);
    content->view()->setFrame({0, 0, size.width, size.height});
    // The strip's third ancestor (slides bar, GL view, main screen's view) keeps its touches while shown.
    std::vector<View*> passthrough;
    View* ancestor = sliderView;
    for (int i = 0; i < 3 && ancestor; ++i) ancestor = ancestor->superview();
    if (ancestor) passthrough.push_back(ancestor);
    return popoverMaker()(std::move(content), size, std::move(passthrough));
}

void MultiProgramUI::initializeSliders(View* strip) {
    if (featuresAmount <= 0) return;
    buildFeatureButton(strip);
    sliderController = makeSliderContent();
    slRadius = buildSlider({0, 2, 200, 10}, nullptr, "Feature", sliderController->view());
    slRadius->setContinuous(false);
    slRadius->setName("Feature");
    sliderPopover = makePopover(sliderController, {200, 40});
}

void MultiProgramUI::initializePresets(View* strip) {
    auto button = Button::create({284, 3, 34, 34});
    button->setBackgroundColor(Color::clear());
    button->setOpaque(false);
    button->setImage(ImageCache::uiImage("pre.png"), ControlStateNormal);
    ImagePtr selected = ImageCache::uiImage("pre_s.png");
    button->setImage(selected, ControlStateHighlighted);
    button->setImage(selected, ControlStateSelected);
    button->setAlpha(1.0);
    button->setName("presetButton");
    button->addTarget(ControlEvent::TouchDown, [this](Control* sender) { texturePopAction(sender); });
    strip->addSubview(button);
    aButton = button.get();

    if (chooserMaker()) presetContent = chooserMaker()(presetName, this);
    if (!presetContent) presetContent = std::make_shared<ViewController>();
    presetController = presetContent.get();
    m_texturesPopover = makePopover(presetContent, {130, 200});
}

namespace {

void togglePopover(EffectPopover* popover, Control* button, const Rect& anchor, View* strip) {
    if (!popover || !button) return;
    if (popover->isPopoverVisible()) {
        button->setSelected(false);
        button->setNeedsDisplay();
        popover->dismissPopoverAnimated(false);
    } else {
        button->setSelected(true);
        button->setNeedsDisplay();
        popover->presentPopoverFromRect(anchor, strip, true);
    }
}

}  // namespace

void MultiProgramUI::radiusPopAction(Control* sender) {
    if (!hasStrip()) return;
    togglePopover(sliderPopover.get(), sender ? sender : radiusButton, {200, 0, 130, 10}, sliderView);
}

void MultiProgramUI::texturePopAction(Control* sender) {
    if (!hasStrip()) return;
    togglePopover(m_texturesPopover.get(), sender ? sender : aButton, {340, 0, 130, 200}, sliderView);
}

float MultiProgramUI::modeValue(const std::string& text) { return static_cast<float>(integerValue(text)); }

void MultiProgramUI::modePicked(const std::string& text) {
    mode = modeValue(text);
    if (m_renderer) m_renderer->renderImage(false);
}

float MultiProgramUI::sliderOpacity() const {
    return hasStrip() && slStrength ? static_cast<float>(slStrength->value()) : 0.0f;
}

float MultiProgramUI::getOpacity() { return sliderOpacity(); }

void MultiProgramUI::putValues() {
    // The slider's own value, whatever getOpacity answers for the composite.
    setUniform(*this, "opacity", sliderOpacity());
    if (featuresAmount > 0) setUniform(*this, "radius", slRadius ? static_cast<float>(slRadius->value()) : 0.0f);
    setUniform(*this, "mode", mode);
}

void MultiProgramUI::setDefaults(int width, int height) {
    imgWidth = static_cast<float>(width);
    imgHeight = static_cast<float>(height);
}

std::shared_ptr<Label> MultiProgramUI::newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                               float /*fontSize*/, bool /*bold*/) {
    return PanelSlider::captionLabel(primary, selected);
}

void MultiProgramUI::centerSlider(Slider* slider) {
    if (!slider) return;
    slider->setMinimumValue(-1);
    slider->setMaximumValue(1);
    slider->setValue(0);
}

void MultiProgramUI::zeroSlider(Slider* slider) {
    if (!slider) return;
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(0);
}

PanelSlider* MultiProgramUI::buildSlider(const Rect& frame, Slider* /*slider*/, const std::string& name, View* view) {
    // The black text shows as a shadow 1 point right of and 1 point below the white.
    PanelSlider::addCaption(view, frame, name, {1, 2}, {0, 1});

    auto slider = PanelSlider::create(frame);
    slider->setBackgroundColor(Color::clear());
    slider->setOpaque(false);
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(1);
    slider->setAlpha(1.0);
    // Only the lift inside acts, so a drag never renders.
    slider->addTarget(ControlEvent::TouchUpInside, [this](Control* sender) { sliderAction(sender); });
    slider->setMinimumTrackImage(StretchableImage(ImageCache::uiImage("blue_new.png")), ControlStateNormal);
    slider->setMaximumTrackImage(StretchableImage(ImageCache::uiImage("gray_new.png"), 10, 0), ControlStateNormal);
    ImagePtr thumb = ImageCache::uiImage("screw.png");
    for (unsigned state : {ControlStateSelected, ControlStateNormal, ControlStateHighlighted})
        slider->setThumbImage(thumb, state);
    view->addSubview(slider);
    return slider.get();
}

void MultiProgramUI::sliderAction(Control* sender) {
    if (!m_renderer) return;
    if (sender && sender == slStrength) {
        m_renderer->renderOpacity(false);
    } else {
        m_renderer->renderImage(false);
    }
}

}  // namespace vl
