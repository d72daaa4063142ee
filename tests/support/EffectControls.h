#pragma once

// Reaching an effect's controls and uniforms the way a finger and the renderer do, for the effect tests.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"

namespace vl::test {

// The panel sliders among view's subviews, in order.
inline std::vector<PanelSlider*> slidersIn(View* view) {
    std::vector<PanelSlider*> out;
    for (auto& s : view->subviews())
        if (auto* slider = dynamic_cast<PanelSlider*>(s.get())) out.push_back(slider);
    return out;
}

// The texts of the labels among view's subviews, in order.
inline std::vector<std::string> captionsIn(View* view) {
    std::vector<std::string> out;
    for (auto& s : view->subviews())
        if (auto* label = dynamic_cast<Label*>(s.get())) out.push_back(label->text());
    return out;
}

// A slider moved to value and let go, which is when the effect takes the value.
inline void lift(PanelSlider& slider, double value) {
    slider.setValue(value);
    slider.sendActionsForControlEvent(ControlEvent::TouchUpInside);
}

// The value of a float uniform of program; a failure when the program has no such active uniform.
inline float uniformValue(GLuint program, const std::string& name) {
    const GLint location = glGetUniformLocation(program, name.c_str());
    EXPECT_GE(location, 0) << name;
    GLfloat v = -99;
    if (location >= 0) glGetUniformfv(program, location, &v);
    return v;
}

}  // namespace vl::test
