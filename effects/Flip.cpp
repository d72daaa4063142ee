/*
 * Sets up one program that mirrors the picture either way.
 */
#include "effects/Flip.h"

namespace vl {

Flip::Flip() {
    loadWithBuiltInText("flip");
    modesAmount = 2;
}

}  // namespace vl
