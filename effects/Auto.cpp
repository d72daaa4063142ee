/*
 * Loads one of three shader programs by mode; the index is clamped, so mode 3 loads ljus.
 */
#include "effects/Auto.h"

#include <algorithm>

namespace vl {

Auto::Auto() {
    loadProgram(0);
    modesAmount = 4;
}

void Auto::loadProgram(int mode) {
    static const char* const programs[] = {"xfake", "autot", "ljus"};
    loadWithBuiltInText(programs[std::clamp(mode, 0, 2)]);
}

}  // namespace vl
