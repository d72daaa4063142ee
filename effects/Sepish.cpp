#include "effects/Sepish.h"

namespace vl {

Sepish::Sepish() {
    loadWithShaderName("sepish");
    modesAmount = 1;
    presetName = "sepish";
}

}  // namespace vl
