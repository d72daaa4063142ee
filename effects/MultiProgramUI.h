#pragma once

// The base of every effect: a MultiProgram with the effect's controls (the control strip with the Opacity
// slider, the Feature button with its slider popover, the preset button with its preset popover) and the
// operations the renderer calls on its current effect:
//
//   construction (the effect's own constructor loads its shader and sets modesAmount, featuresAmount,
//   presetName), bindUniforms(parent), setDefaults(w, h), setRenderer(r); then every render:
//   getTotalPasses(), for each pass setCurrentPass(k), programId(), useProgram(), putValues(); in the
//   composite getOpacity(). Destruction tears the controls down.
//
// Sliders act when the finger is lifted: the Opacity slider re-runs only the composite, any other slider
// the passes too. Setting a value from code never fires an action.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MultiProgram.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vl {

class Button;
class Control;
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

class MultiProgramUI : public MultiProgram, public PresetChooserDelegate {
public:
    MultiProgramUI();
    ~MultiProgramUI() override;
    MultiProgramUI(const MultiProgramUI&) = delete;
    MultiProgramUI& operator=(const MultiProgramUI&) = delete;

    // Builds the controls into a new control strip added to parent (the slides bar).
    virtual void bindUniforms(View* parent);
    // Hook: the Feature controls, into the strip.
    virtual void initializeSliders(View* strip);
    // The preset button, chooser and popover, into the strip.
    virtual void initializePresets(View* strip);

    // A preset row as decimal text: mode = its integer value (0 when not a number), then the passes.
    void modePicked(const std::string& text) override;
    // Show or hide the slider popover / the preset popover; sender is the button.
    void radiusPopAction(Control* sender);
    void texturePopAction(Control* sender);

    // The Opacity slider's value (0 to 1); 0 when there is none.
    virtual float getOpacity();
    // "opacity", "radius" (only with featuresAmount > 0), "mode".
    void putValues() override;
    // Stores the image size; nothing else.
    void setDefaults(int width, int height) override;

    // Caption label: "NeutraText-Demi" at 14 points whatever size and weight are asked.
    std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected, float fontSize,
                                                    bool bold);
    // Range -1 to 1, value 0 / range 0 to 1, value 0.
    void centerSlider(Slider* slider);
    void zeroSlider(Slider* slider);
    // A captioned PanelSlider at frame in view (the slider argument is ignored); view owns it.
    PanelSlider* buildSlider(const Rect& frame, Slider* slider, const std::string& name, View* view);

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

protected:
    // The preset row a chooser's text names, as the float `mode` holds it (0 when not a number).
    static float modeValue(const std::string& text);
    // Whether the strip (and so the controls in it) still exists.
    bool hasStrip() const { return sliderView && !stripRef.expired(); }
    // The Opacity slider's value, 0 without one.
    float sliderOpacity() const;
    // Makes a popover through the installed maker, with the strip's third ancestor as passthrough view.
    std::unique_ptr<EffectPopover> makePopover(std::shared_ptr<ViewController> content, Size size);
    // The Feature button at (245, 3, 34, 34) in the strip, sending radiusPopAction on touch down.
    Button* buildFeatureButton(View* strip);
    // A plain controller whose view has alpha 0.7, for the slider popover.
    std::shared_ptr<ViewController> makeSliderContent();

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
};

}  // namespace vl
