#pragma once

#include "platform/ui/Button.h"

namespace vl {

// One title of the text menu: a button that lets the menu's sideways drag take its touch, so that a drag
// across the items scrolls instead of choosing one.
class EffectMenuItem : public Button {
public:
    using Button::Button;
    std::string className() const override { return "EffectMenuItem"; }
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override { return true; }
};

}  // namespace vl
