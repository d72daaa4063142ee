/*
 * Loads its program by shader name and sets modesAmount to 1.
 */
#include "effects/Sepish.h"

namespace vl {

Sepish::Sepish() {
    loadWithShaderName("sepish");
    modesAmount = 1;
}

}  // namespace vl
