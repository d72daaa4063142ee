#include "effects/Test.h"

namespace vl {

Test::Test() {
    loadWithShaderName("test");
    modesAmount = 1;
    presetName = "sepish";
}

}  // namespace vl
