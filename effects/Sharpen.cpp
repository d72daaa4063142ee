/*
 * Chooses between two programs: mode 0 or below loads maska, higher modes sharpen.
 */
#include "effects/Sharpen.h"

namespace vl {

Sharpen::Sharpen() {
    loadProgram(0);
    modesAmount = 4;
    featuresAmount = 1;
}

void Sharpen::loadProgram(int mode) { loadWithBuiltInText(mode <= 0 ? "maska" : "sharpen"); }

}  // namespace vl
