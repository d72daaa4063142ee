#pragma once

// The base of every effect: a program with the effect's controls (the control strip with the Opacity slider,
// the Feature button with its slider popover, the preset button with its preset popover) and the operations
// the renderer calls on its current effect (engine/Effect.h).
//
// An effect class sets modesAmount and featuresAmount and loads its shader in its constructor; its preset
// list comes from its catalogue row. Its own sliders are a table (setSliders): the base builds them into the
// slider popover, hands each slider's value to the effect's member when the finger lifts, and sends each
// member to its uniform in every pass. The Opacity slider re-runs only the composite, any other slider the
// passes too; nothing renders during a drag, and setting a value from code fires nothing.
//
// Three ways an effect builds on the controls: A, an own slider popover: setSliders in the constructor; B, an
// adjusted Feature slider: run the base's initializeSliders, then centerSlider(slRadius); C, added buttons:
// run the base's, then add them to the strip with their actions through connect.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Effect.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vl {

class Button;
class Control;
enum class ControlEvent;
class Label;
class PanelSlider;
class Slider;
class View;
class ViewController;

// What the effect asks of a popover. The toolkit's popover sits behind it unless a test installs another
// (see setPopoverMaker).
class EffectPopover {
public:
    virtual ~EffectPopover() = default;
    virtual bool isPopoverVisible() const = 0;
    // anchor in the coordinates of inView; any arrow direction.
    virtual void presentPopoverFromRect(const Rect& anchor, View* inView, bool animated) = 0;
    virtual void dismissPopoverAnimated(bool animated) = 0;
};

// What the preset chooser tells its effect: the chosen row as decimal text, or for the texture lists the
// thumbnail's file name.
class PresetChooserDelegate {
public:
    virtual ~PresetChooserDelegate() = default;
    virtual void modePicked(const std::string& text) = 0;
    virtual void texturePicked(const std::string& /*fileName*/) {}
};

// Makes a popover around a content controller; passthrough views keep taking touches while it is shown.
using EffectPopoverMaker = std::function<std::unique_ptr<EffectPopover>(
    std::shared_ptr<ViewController> content, Size contentSize, std::vector<View*> passthroughViews)>;
// Makes the preset chooser for a list name, telling delegate (not owned) of choices.
using PresetChooserMaker =
    std::function<std::shared_ptr<ViewController>(const std::string& presetName, PresetChooserDelegate* delegate)>;

// One slider of an effect's slider popover.
struct EffectSlider {
    const char* caption;              // under the slider; also its name for scripts
    float* value;                     // the effect's member the slider sets when the finger lifts
    const char* uniform = nullptr;    // sent as sign x value in every pass; null when the effect sends it
    float sign = 1;
    float minimum = 0, maximum = 1, start = 1;
};

class MultiProgramUI : public Effect, public PresetChooserDelegate {
public:
    MultiProgramUI();
    ~MultiProgramUI() override;
    MultiProgramUI(const MultiProgramUI&) = delete;
    MultiProgramUI& operator=(const MultiProgramUI&) = delete;

    // Builds the controls into a new control strip added to parent (the slides bar).
    void bindUniforms(View* parent) override;
    // Hook: the Feature button and the slider popover (the effect's slider table, or the Feature slider when
    // featuresAmount > 0), into the strip.
    virtual void initializeSliders(View* strip);
    // The preset button, chooser and popover, into the strip.
    virtual void initializePresets(View* strip);

    // A preset row as decimal text: mode = its integer value (0 when not a number), then the passes.
    void modePicked(const std::string& text) override;
    // Show or hide the slider popover / the preset popover; sender is the button.
    void radiusPopAction(Control* sender);
    void texturePopAction(Control* sender);

    // The Opacity slider's value (0 to 1); 0 when there is none.
    float getOpacity() override;
    // "opacity", "radius" (only with featuresAmount > 0), "mode", then the slider table's uniforms.
    void putValues() override;
    // Stores the image size; nothing else.
    void setDefaults(int width, int height) override;

    // Caption label: "NeutraText-Demi" at 14 points whatever size and weight are asked.
    std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected, float fontSize,
                                                    bool bold);
    // Range -1 to 1, value 0 / range 0 to 1, value 0 (and so the member the slider sets).
    void centerSlider(Slider* slider);
    void zeroSlider(Slider* slider);
    // Moves a slider from code, and the member it sets with it; fires nothing.
    void setSliderValue(Slider* slider, double value);
    // A captioned PanelSlider at frame in view (the slider argument is ignored), range 0 to 1 at 1, calling
    // sliderAction when lifted inside; view owns it.
    PanelSlider* buildSlider(const Rect& frame, Slider* slider, const std::string& name, View* view);

    // The preset list the chooser shows (its catalogue row's); "nada": none.
    void setPresetName(std::string name) { presetName = std::move(name); }

    // Slider release: the Opacity slider re-runs the composite, any other slider the passes too.
    virtual void sliderAction(Control* sender);

    // Plug-ins for the popover (default: the toolkit's) and the preset chooser (default: TextureTableController;
    // a maker that answers null leaves an empty content view). Passing an empty function restores the default.
    static void setPopoverMaker(EffectPopoverMaker maker);
    static void setPresetChooserMaker(PresetChooserMaker maker);

    // Read access for the shell and tests.
    PanelSlider* strengthSlider() const { return slStrength; }
    PanelSlider* radiusSlider() const { return slRadius; }
    View* controlStrip() const { return sliderView; }
    Button* presetButton() const { return aButton; }
    Button* featureButton() const { return radiusButton; }
    EffectPopover* presetPopover() const { return m_texturesPopover.get(); }
    EffectPopover* featurePopover() const { return sliderPopover.get(); }
    // The slider popover's content (Feature slider, or an effect's own sliders).
    ViewController* sliderContent() const { return sliderController.get(); }
    ViewController* presetChooser() const { return presetController; }
    float currentMode() const { return mode; }
    int presetsFlag() const { return modesAmount; }
    int featuresFlag() const { return featuresAmount; }
    const std::string& presetListName() const { return presetName; }
    const std::vector<EffectSlider>& sliderTable() const { return sliders_; }

protected:
    // The preset row a chooser's text names, as the float `mode` holds it (0 when not a number).
    static float modeValue(const std::string& text);
    // Declares the slider popover's sliders, top to bottom (at most three), and sets each member to its start
    // value. contentAlpha is the popover content's alpha.
    void setSliders(std::vector<EffectSlider> sliders, double contentAlpha = 1.0);
    // Sends the slider table's uniforms (putValues does; an effect whose putValues replaces the base's
    // calls it itself).
    void putSliderValues();
    // Calls action on event from a control the effect built, for as long as the effect lives: a control can
    // outlive its effect (the window keeps a touched view until the finger lifts).
    void connect(Control* control, ControlEvent event, std::function<void(Control*)> action);

    // Whether the strip (and so the controls in it) still exists.
    bool hasStrip() const { return sliderView && !stripRef.expired(); }
    // The Opacity slider's value, 0 without one.
    float sliderOpacity() const;
    // Makes a popover through the installed maker, with the strip's third ancestor as passthrough view.
    std::unique_ptr<EffectPopover> makePopover(std::shared_ptr<ViewController> content, Size size);
    // The same with the passthrough views given; the content's view stays unloaded until it is shown.
    static std::unique_ptr<EffectPopover> newPopover(std::shared_ptr<ViewController> content, Size size,
                                                     std::vector<View*> passthroughViews);
    // The Feature button at (245, 3, 34, 34) in the strip, sending radiusPopAction on touch down.
    Button* buildFeatureButton(View* strip);
    // A plain controller whose view has alpha 0.7, for the slider popover.
    std::shared_ptr<ViewController> makeSliderContent();
    // The Feature button, then the table's sliders at y 2, 45 and 90 in the slider popover (200 points wide,
    // 40, 90 or 135 high).
    void buildSliderPopover(View* strip, const std::vector<EffectSlider>& sliders, double contentAlpha);
    // The Feature button and a popover holding the Feature slider alone (not continuous), sending "radius".
    void buildFeatureSlider(View* strip);
    // A captioned slider as the public builder makes it, that hands its value to *value when the finger lifts.
    PanelSlider* buildSlider(const Rect& frame, const std::string& name, View* view, float* value);

    PanelSlider* slStrength = nullptr;  // owned by the strip
    PanelSlider* slRadius = nullptr;    // owned by the slider popover's content view
    View* sliderView = nullptr;         // the control strip, owned by its parent
    std::weak_ptr<View> stripRef;       // tells whether the parent has freed the strip already
    std::shared_ptr<View> ownStrip;     // holds the strip only when built without a parent
    int modesAmount = 0;
    int featuresAmount = 0;
    float mode = 0.0f;
    std::unique_ptr<EffectPopover> m_texturesPopover;
    std::unique_ptr<EffectPopover> sliderPopover;
    std::shared_ptr<ViewController> sliderController;  // content of sliderPopover
    std::shared_ptr<ViewController> presetContent;     // content of m_texturesPopover
    Button* aButton = nullptr;                         // preset button, owned by the strip
    Button* radiusButton = nullptr;                    // Feature button, owned by the strip
    ViewController* presetController = nullptr;        // the chooser, held by presetContent
    std::string presetName = "nada";
    float opacity = 1;  // the Opacity slider's value as last lifted
    float radius = 1;   // the Feature slider's value as last lifted

private:
    std::vector<EffectSlider> sliders_;
    double slidersAlpha_ = 1.0;
    std::vector<std::pair<Slider*, float*>> sliderMembers_;  // each built slider and the member it sets
    std::vector<std::weak_ptr<View>> connected_;            // controls whose actions call the effect
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // actions check it before calling
};

}  // namespace vl
