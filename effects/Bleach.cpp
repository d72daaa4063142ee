/*
 * An effect made of one built-in shader, loaded at construction.
 */
#include "effects/Bleach.h"

namespace vl {

Bleach::Bleach() { loadWithBuiltInText("bleach"); }

}  // namespace vl
