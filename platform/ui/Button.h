#pragma once

#include <map>
#include <string>

#include "platform/ui/Control.h"

namespace vl {

// A custom button: image and background image, title and title colour per control state. A state without
// its own value shows selected's, else highlighted's, else disabled's value when those flags are set, else
// normal's. Without a highlighted image the pressed button darkens its image; without a disabled image the
// disabled one is drawn faded.
class Button : public Control {
public:
    static constexpr const char* kDefaultFont = "NeutraText-Demi";

    using Control::Control;
    static std::shared_ptr<Button> create(const Rect& frame = {}) { return std::make_shared<Button>(frame); }
    std::string className() const override { return "Button"; }

    void setImage(ImagePtr image, unsigned state = ControlStateNormal);
    void setBackgroundImage(StretchableImage image, unsigned state = ControlStateNormal);
    void setTitle(const std::string& title, unsigned state = ControlStateNormal);
    void setTitleColor(const Color& color, unsigned state = ControlStateNormal);
    void setFont(const std::string& fontName, double size);

    ImagePtr imageForState(unsigned state) const;
    StretchableImage backgroundImageForState(unsigned state) const;
    std::string titleForState(unsigned state) const;
    Color titleColorForState(unsigned state) const;
    ImagePtr currentImage() const { return imageForState(state()); }
    std::string currentTitle() const { return titleForState(state()); }

    void setAdjustsImageWhenHighlighted(bool on) { adjustHighlighted_ = on; }
    void setAdjustsImageWhenDisabled(bool on) { adjustDisabled_ = on; }

    std::string text() const override { return currentTitle(); }
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    template <class T>
    static const T* lookup(const std::map<unsigned, T>& values, unsigned state);

    std::map<unsigned, ImagePtr> images_;
    std::map<unsigned, StretchableImage> backgrounds_;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::string fontName_ = kDefaultFont;
    double fontSize_ = 15;
    bool adjustHighlighted_ = true;
    bool adjustDisabled_ = true;
};

}  // namespace vl
