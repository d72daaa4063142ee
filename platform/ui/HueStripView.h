#pragma once

#include "platform/ui/View.h"

namespace vl {

class HueStripView;

// Told of every hue a touch in the strip picks (the saturation and brightness square is one).
class HuePickerDelegate {
public:
    virtual ~HuePickerDelegate() = default;
    virtual void huePicked(double hue, HueStripView* strip) = 0;
};

// The hue strip of the colour picker: every hue from red back to red along its longer side. A touch that
// begins, moves or ends in it sets the hue from its position and hands the hue to the delegate. setColor
// takes a colour's hue without telling anyone.
class HueStripView : public View {
public:
    explicit HueStripView(const Rect& frame = {});
    std::string className() const override { return "HueStripView"; }

    double hue() const { return hue_; }
    void setColor(const Color& color);
    HuePickerDelegate* delegate() const { return delegate_; }
    void setDelegate(HuePickerDelegate* delegate) { delegate_ = delegate; }  // not owned

    void draw(Canvas& canvas, const Rect& rect) override;
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>&, const Event&) override { finger_ = nullptr; }

private:
    bool vertical() const { return bounds().height() > bounds().width(); }
    void pick(const std::set<Touch*>& touches);

    double hue_ = 0;
    HuePickerDelegate* delegate_ = nullptr;
    Touch* finger_ = nullptr;
};

}  // namespace vl
