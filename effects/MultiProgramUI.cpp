/*
 * Builds an effect's strip of controls, keeps their values in float members and sends those
 * members as uniforms. bindUniforms makes the strip, the Opacity slider and then the buttons with
 * their popovers. When a finger lifts, the slider writes its member first and sliderAction then
 * asks the renderer for a composite or a full run; putValues reads the members. Strip and popover
 * contents have different owners, so button actions check hasStrip and every connected action
 * checks alive_. modesAmount, featuresAmount and the slider table must be set before bindUniforms,
 * which decides from them what to build.
 */
#include "effects/MultiProgramUI.h"

#include <algorithm>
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

// One maker serves all effects. It is made on first use, so it does not depend on the order of
// static initialisation, and it is returned by reference so that setPopoverMaker can replace it in
// place. A popover that already exists is not affected by a later change.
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
// up to the first other character, 0 when there are none. Clamped to where a float holds every integer, so the
// mode read back as an int is always the same number (a float near INT_MAX does not convert back to an int).
int integerValue(const std::string& text) {
    // strtol saturates instead of wrapping, so very long digit strings still end at the limit:
    // "99999999999" gives 16777216, "12abc" gives 12 and "-3" gives -3.
    constexpr long kLimit = 1L << 24;
    return static_cast<int>(std::clamp(std::strtol(text.c_str(), nullptr, 10), -kLimit, kLimit));
}

}  // namespace

MultiProgramUI::MultiProgramUI() = default;

MultiProgramUI::~MultiProgramUI() {
    // Controls may outlive the effect for a moment (a touched one stays with the window until the finger
    // lifts); none may call back into it.
    alive_.reset();
    // The list holds weak references, so a control that is already freed locks to null and is
    // skipped.
    for (const std::weak_ptr<View>& held : connected_)
        if (auto control = std::dynamic_pointer_cast<Control>(held.lock())) control->removeAllTargets();
    if (modesAmount > 0 && m_texturesPopover) m_texturesPopover->dismissPopoverAnimated(false);
    m_texturesPopover.reset();
    if (sliderPopover) sliderPopover->dismissPopoverAnimated(false);
    sliderPopover.reset();
    // With a parent, the strip may already have been freed along with it; hasStrip keeps the raw
    // pointer from being used then.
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
        // Without a parent nothing else would own the strip, and sliderView would dangle as soon
        // as this method returned.
        ownStrip = strip;
    }
    sliderView = strip.get();
    stripRef = strip;

    // Matches the 1 that buildSlider gives the slider; setting a slider's value there does not
    // write the member.
    opacity = 1;
    slStrength = buildSlider({3, 3, 200, 10}, "Opacity", sliderView, &opacity);
    slStrength->setContinuous(false);

    if (modesAmount > 0) initializePresets(sliderView);
    // This hook runs last, so an override finds the strip, the Opacity slider and any preset
    // button already in place.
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
    connect(button.get(), ControlEvent::TouchDown, [this](Control* sender) { radiusPopAction(sender); });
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
    // buildSliderPopover overwrites this alpha with the one it is given.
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
    // Stops early when there are fewer than three ancestors. A strip without a parent gives null
    // on the first step, and the passthrough list stays empty.
    for (int i = 0; i < 3 && ancestor; ++i) ancestor = ancestor->superview();
    if (ancestor) passthrough.push_back(ancestor);
    return newPopover(std::move(content), size, std::move(passthrough));
}

std::unique_ptr<EffectPopover> MultiProgramUI::newPopover(std::shared_ptr<ViewController> content, Size size,
                                                          std::vector<View*> passthroughViews) {
    content->setContentSizeForViewInPopover(size);
    return popoverMaker()(std::move(content), size, std::move(passthroughViews));
}

// The start values are written at once, so the members are valid before any control exists. The
// table keeps the raw pointers to members, captions and uniform names, so what they point to must
// live as long as the effect.
void MultiProgramUI::setSliders(std::vector<EffectSlider> sliders, double contentAlpha) {
    for (const EffectSlider& s : sliders) *s.value = s.start;
    sliders_ = std::move(sliders);
    slidersAlpha_ = contentAlpha;
}

// A slider table takes precedence over the Feature slider. With neither, no Feature button or
// slider popover is made, and radiusPopAction does nothing.
void MultiProgramUI::initializeSliders(View* strip) {
    if (!sliders_.empty()) {
        buildSliderPopover(strip, sliders_, slidersAlpha_);
    } else if (featuresAmount > 0) {
        buildFeatureSlider(strip);
    }
}

void MultiProgramUI::buildFeatureSlider(View* strip) {
    // The other fields keep their defaults: range 0 to 1, start 1, and no uniform, because
    // putValues sends "radius" itself. The temporary table may go after the call, since the
    // slider's actions hold only the member pointer.
    buildSliderPopover(strip, {{.caption = "Feature", .value = &radius}}, 0.7);
    // slRadius is set by now, because the row above is bound to radius.
    slRadius->setContinuous(false);
}

void MultiProgramUI::buildSliderPopover(View* strip, const std::vector<EffectSlider>& sliders, double contentAlpha) {
    buildFeatureButton(strip);
    sliderController = makeSliderContent();
    View* content = sliderController->view();
    content->setAlpha(contentAlpha);
    constexpr double rows[] = {2, 45, 90};
    // Indexed by the number of sliders less one: two sliders take heights[1], a popover 90 high
    // with rows at 2 and 45. An empty table takes the height for one.
    constexpr double heights[] = {40, 90, 135};
    // Rows past the third get no control, though putSliderValues still sends those in the effect's
    // table at their start value.
    const size_t count = std::min<size_t>(sliders.size(), 3);
    for (size_t i = 0; i < count; ++i) {
        const EffectSlider& s = sliders[i];
        *s.value = s.start;
        PanelSlider* slider = buildSlider({0, rows[i], 200, 10}, s.caption, content, s.value);
        // Replaces the 0 to 1 range that buildSlider set. The range goes in before the value, so
        // the start is placed in its final range.
        slider->setMinimumValue(s.minimum);
        slider->setMaximumValue(s.maximum);
        slider->setValue(s.start);
        // The member's address identifies the Feature slider. putValues depends on this pointer: a
        // table without a radius row leaves it null, and "radius" is then sent as 0.
        if (s.value == &radius) slRadius = slider;
    }
    sliderPopover = makePopover(sliderController, {200, count ? heights[count - 1] : heights[0]});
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
    connect(button.get(), ControlEvent::TouchDown, [this](Control* sender) { texturePopAction(sender); });
    strip->addSubview(button);
    aButton = button.get();

    if (chooserMaker()) presetContent = chooserMaker()(presetName, this);
    // makePopover dereferences its content, so a maker that answers null is covered by an empty
    // controller.
    if (!presetContent) presetContent = std::make_shared<ViewController>();
    presetController = presetContent.get();
    m_texturesPopover = makePopover(presetContent, {130, 200});
}

namespace {

// Goes by the popover's visibility and not by the button's selected state. After an outside touch
// has closed the popover, the next press therefore opens it again, even if the button still looks
// selected.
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
    // A call from code may pass null; the effect's own button then shows the state.
    togglePopover(sliderPopover.get(), sender ? sender : radiusButton, {200, 0, 130, 10}, sliderView);
}

void MultiProgramUI::texturePopAction(Control* sender) {
    if (!hasStrip()) return;
    togglePopover(m_texturesPopover.get(), sender ? sender : aButton, {340, 0, 130, 200}, sliderView);
}

float MultiProgramUI::modeValue(const std::string& text) { return static_cast<float>(integerValue(text)); }

void MultiProgramUI::modePicked(const std::string& text) {
    // The mode is stored before the render, because the passes read it through putValues. Picking
    // the same row again renders again.
    mode = modeValue(text);
    if (m_renderer) m_renderer->renderImage(false);
}

// Answers 0 once the strip is gone, although opacity still holds the last value.
float MultiProgramUI::sliderOpacity() const { return hasStrip() && slStrength ? opacity : 0.0f; }

float MultiProgramUI::getOpacity() { return sliderOpacity(); }

void MultiProgramUI::putValues() {
    // The slider's own value, whatever getOpacity answers for the composite.
    setUniform("opacity", sliderOpacity());
    if (featuresAmount > 0) setUniform("radius", slRadius ? radius : 0.0f);
    setUniform("mode", mode);
    putSliderValues();
}

void MultiProgramUI::putSliderValues() {
    // The sign lets a slider run against its uniform: with sign -1, a value of 0.3 is sent as
    // -0.3.
    for (const EffectSlider& s : sliders_)
        if (s.uniform) setUniform(s.uniform, s.sign * *s.value);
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
    // A built slider stands at 1 on a range of 0 to 1, so the range is widened first and then both
    // slider and member are brought to 0.
    slider->setMinimumValue(-1);
    slider->setMaximumValue(1);
    setSliderValue(slider, 0);
}

void MultiProgramUI::zeroSlider(Slider* slider) {
    if (!slider) return;
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    setSliderValue(slider, 0);
}

// Reads the value back from the slider, so the member gets what the slider really holds. A slider
// built without a member only moves. The pointer must not be null; centerSlider and zeroSlider
// check it before they call.
void MultiProgramUI::setSliderValue(Slider* slider, double value) {
    slider->setValue(value);
    for (const auto& [bound, member] : sliderMembers_)
        if (bound == slider) *member = static_cast<float>(slider->value());
}

PanelSlider* MultiProgramUI::buildSlider(const Rect& frame, Slider* /*slider*/, const std::string& name, View* view) {
    // No member is bound, so a lift stores nothing but still reaches sliderAction when it ends
    // inside.
    return buildSlider(frame, name, view, nullptr);
}

PanelSlider* MultiProgramUI::buildSlider(const Rect& frame, const std::string& name, View* view, float* value) {
    // The black text shows as a shadow 1 point right of and 1 point below the white.
    PanelSlider::addCaption(view, frame, name, {1, 2}, {0, 1});

    auto slider = PanelSlider::create(frame);
    slider->setBackgroundColor(Color::clear());
    slider->setOpaque(false);
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(1);
    slider->setAlpha(1.0);
    slider->setName(name);
    // Every lift hands the value to the effect, so it always holds what the slider shows; only the lift
    // inside renders, so a drag never does.
    PanelSlider* raw = slider.get();
    if (value) sliderMembers_.emplace_back(raw, value);
    // Captures the raw pointer because the slider stores this action; a shared pointer here would
    // make the slider keep itself alive.
    auto handOver = [raw, value](Control*) {
        if (value) *value = static_cast<float>(raw->value());
    };
    connect(raw, ControlEvent::TouchUpInside, [this, handOver](Control* sender) {
        // The member must be written before sliderAction, which may start a render that reads it.
        handOver(sender);
        sliderAction(sender);
    });
    // A lift outside or a cancelled touch stores the value without rendering: a slider left at 0.4
    // shows its effect at the next render.
    connect(raw, ControlEvent::TouchUpOutside, handOver);
    connect(raw, ControlEvent::TouchCancel, handOver);
    slider->setMinimumTrackImage(StretchableImage(ImageCache::uiImage("blue_new.png")), ControlStateNormal);
    slider->setMaximumTrackImage(StretchableImage(ImageCache::uiImage("gray_new.png"), 10, 0), ControlStateNormal);
    ImagePtr thumb = ImageCache::uiImage("screw.png");
    for (unsigned state : {ControlStateSelected, ControlStateNormal, ControlStateHighlighted})
        slider->setThumbImage(thumb, state);
    view->addSubview(slider);
    return slider.get();
}

void MultiProgramUI::connect(Control* control, ControlEvent event, std::function<void(Control*)> action) {
    // The action holds only a weak reference to alive_, so it cannot prolong the effect's life;
    // once the destructor resets alive_, the action does nothing.
    control->addTarget(event, [alive = std::weak_ptr<int>(alive_), action = std::move(action)](Control* sender) {
        if (!alive.expired()) action(sender);
    });
    // The control must already be owned by a shared_ptr, or this reference is empty and the
    // destructor cannot find the control to remove its targets.
    std::weak_ptr<View> held = control->weak_from_this();
    // Two references with neither ordered before the other share one owner, a test that also works
    // on expired entries. buildSlider connects three events, yet its slider is listed once.
    const auto same = [&held](const std::weak_ptr<View>& c) { return !c.owner_before(held) && !held.owner_before(c); };
    if (std::none_of(connected_.begin(), connected_.end(), same)) connected_.push_back(std::move(held));
}

void MultiProgramUI::sliderAction(Control* sender) {
    if (!m_renderer) return;
    // A null sender counts as any other slider and gets the full run.
    if (sender && sender == slStrength) {
        m_renderer->renderOpacity(false);
    } else {
        m_renderer->renderImage(false);
    }
}

}  // namespace vl
