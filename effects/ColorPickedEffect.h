#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "effects/DualColorPickerControllerDelegate.h"
#include "effects/MultiProgramUI.h"

namespace vl {

class Button;
class DualColorPickerController;

// What VIGNETTE, BORDERS, GRADIENT and TRITONE share: a start program from the catalogue, and one, two or
// three colours sent as separate floats "redN", "blueN", "greenN" (in that order, colour 1 first). A picked
// colour has a button in the control strip ("color.png" over the colour) that opens its own colour popover
// (320 x 410, any arrow, closed by a touch outside it), made once with the controls; the colour each popover
// reports goes to its own floats and button, and the picture renders again.
class ColorPickedEffect : public MultiProgramUI, public DualColorPickerControllerDelegate {
public:
    struct ColorSpec {
        Color start;
        bool picked = true;  // false: a fixed colour, with no button
        Rect buttonFrame{};  // in the control strip
        Rect anchor{};       // the popover's, in the control strip
    };

    ~ColorPickedEffect() override;

    // The base's Feature controls, then a button, a controller and a popover for each picked colour.
    void initializeSliders(View* strip) override;
    // A colour of exactly four components (red, green, blue, alpha) goes to the reporting controller's colour;
    // any other is ignored. The picture renders again either way.
    void colorPicked(DualColorPickerController* controller, std::span<const float> color) override;
    // The image size, then every colour back at its start.
    void setDefaults(int width, int height) override;
    // The base's uniforms, then the colour floats.
    void putValues() override;
    // A press of colour number's button (color1Action, color2Action, color3Action): its popover shown from
    // its anchor in the strip.
    void colorAction(int number);

    // Read access for the shell and tests; numbers from 1.
    int colorCount() const { return static_cast<int>(colors_.size()); }
    Color color(int number) const;
    Button* colorButton(int number) const;
    DualColorPickerController* colorController(int number) const;
    EffectPopover* colorPopover(int number) const;
    // The colour uniforms in the order putValues sends them.
    std::vector<std::pair<std::string, float>> colorUniforms() const;

protected:
    // Loads the catalogue text shaderName in the form it is stored in.
    ColorPickedEffect(const char* shaderName, std::vector<ColorSpec> colors);

private:
    struct PickedColor {
        ColorSpec spec;
        float red = 0, green = 0, blue = 0;
        Button* m_colorBtn = nullptr;                   // owned by the strip
        std::unique_ptr<EffectPopover> m_colorPopover;  // owns the controller
        std::weak_ptr<DualColorPickerController> controller;  // tells the reporting controller
        std::string uniformNames[3];                    // red, blue, green
    };
    const PickedColor* at(int number) const;

    std::vector<PickedColor> colors_;
};

}  // namespace vl
