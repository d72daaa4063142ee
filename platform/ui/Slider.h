#pragma once

#include <map>

#include "platform/ui/Control.h"

namespace vl {

// A horizontal slider: the minimum track from the left end to the thumb's centre, the maximum track from
// there to the right end (both stretchable, vertically centred at their own height), and the thumb.
// Pressing the thumb drags it with the finger keeping the grip offset; pressing the track elsewhere moves
// the thumb under the finger first. Continuous: ValueChanged at every change while dragging; otherwise
// once, when the finger lifts, if the value changed. setValue from code never fires actions.
class Slider : public Control {
public:
    static constexpr double kThumbGrip = 10;  // points around the thumb that still grab it

    explicit Slider(const Rect& frame = {});
    static std::shared_ptr<Slider> create(const Rect& frame = {}) { return std::make_shared<Slider>(frame); }
    std::string className() const override { return "Slider"; }

    double value() const { return value_; }
    void setValue(double value);
    double minimumValue() const { return min_; }
    void setMinimumValue(double v);
    double maximumValue() const { return max_; }
    void setMaximumValue(double v);
    // What an assistive adjustment does: the value (clamped to the range), then what a finished drag to it
    // sends: value changed, if it changed, and touch up inside. False, and nothing changed, while disabled.
    bool accessibilitySetValue(double value);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool on) { continuous_ = on; }

    void setMinimumTrackImage(StretchableImage image, unsigned state = ControlStateNormal);
    void setMaximumTrackImage(StretchableImage image, unsigned state = ControlStateNormal);
    void setThumbImage(ImagePtr image, unsigned state = ControlStateNormal);

    Rect trackRect() const;
    Rect thumbRect() const;
    Rect drawnArea() const override;
    std::string text() const override { return {}; }
    std::string stateDescription() const override;
    void draw(Canvas& canvas, const Rect& rect) override;

protected:
    bool beginTracking(Touch* touch, const Event& event) override;
    bool continueTracking(Touch* touch, const Event& event) override;
    void endTracking(Touch* touch, const Event& event) override;

private:
    template <class T>
    static T forState(const std::map<unsigned, T>& m, unsigned state);
    Size thumbSize() const;
    double valueForThumbCenter(double x) const;
    void track(double x);

    double value_ = 0, min_ = 0, max_ = 1;
    bool continuous_ = true;
    double grip_ = 0;        // finger x minus thumb centre x at touch-down
    double startValue_ = 0;  // value at touch-down
    std::map<unsigned, StretchableImage> minTrack_, maxTrack_;
    std::map<unsigned, ImagePtr> thumb_;
};

}  // namespace vl
