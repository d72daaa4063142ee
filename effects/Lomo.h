#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// LOMO: one program for all ten presets. Presets 1 to 5 send the curve row, presets 6 to 10 a contrast per
// channel; the program keeps the set a preset does not send, and reads by "mode" which set is its own.
class Lomo : public MultiProgramUI {
public:
    Lomo();
    void putValues() override;
};

}  // namespace vl
