#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// SKETCH: pencil edges over the picture; the first preset draws with the turned pen texture (the auxiliary
// texture), the second shades with contrast alone. No Feature slider.
class Sketch : public MultiProgramUI {
public:
    Sketch();
};

}  // namespace vl
