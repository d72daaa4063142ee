/*
 * Runs "denoise3" and then "aa" from a table of one row.
 */
#include "effects/LUDenoise.h"

namespace vl {

namespace {

constexpr PassPrograms kPrograms[] = {{"denoise3", "aa", nullptr}};

}  // namespace

LUDenoise::LUDenoise() : PassTableEffect(kPrograms, 2) {}

}  // namespace vl
