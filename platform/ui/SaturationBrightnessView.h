#pragma once

#include "platform/ui/HSBColor.h"
#include "platform/ui/HueStripView.h"

namespace vl {

class SaturationBrightnessView;

// Told of every colour the square picks.
class SaturationBrightnessDelegate {
public:
    virtual ~SaturationBrightnessDelegate() = default;
    virtual void colorPicked(const Color& color, SaturationBrightnessView* picker) = 0;
};

// The saturation and brightness square of the colour picker, for its current hue: saturation grows to the
// right, brightness upwards. A touch that begins, moves or ends in it sets both from its position and
// reports the colour (hue, saturation, brightness, alpha 1); so does a new hue from the strip, whose
// delegate the square is. setColor takes all three from a colour without reporting.
class SaturationBrightnessView : public View, public HuePickerDelegate {
public:
    explicit SaturationBrightnessView(const Rect& frame = {});
    std::string className() const override { return "SaturationBrightnessView"; }

    HSBColor hsb() const { return hsb_; }
    Color color() const { return hsb_.toColor(1); }
    void setColor(const Color& color);
    SaturationBrightnessDelegate* delegate() const { return delegate_; }
    void setDelegate(SaturationBrightnessDelegate* delegate) { delegate_ = delegate; }  // not owned

    void huePicked(double hue, HueStripView* strip) override;

    void draw(Canvas& canvas, const Rect& rect) override;
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>&, const Event&) override { finger_ = nullptr; }

private:
    void pick(const std::set<Touch*>& touches);
    void report();

    HSBColor hsb_{0, 1, 1};
    SaturationBrightnessDelegate* delegate_ = nullptr;
    Touch* finger_ = nullptr;
};

}  // namespace vl
