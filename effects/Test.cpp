/*
 * Loads its program by shader name and sets modesAmount to 1.
 */
#include "effects/Test.h"

namespace vl {

Test::Test() {
    loadWithShaderName("test");
    modesAmount = 1;
}

}  // namespace vl
