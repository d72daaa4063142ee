/*
 * Runs the flat look of the chosen preset, then "aa", both named in its table row.
 */
#include "effects/LuFlated.h"

namespace vl {

namespace {

constexpr PassPrograms kPrograms[] = {
    {"cart", "aa", nullptr},
    {"flat2", "aa", nullptr},
    {"psyko", "aa", nullptr},
    {"lighter", "aa", nullptr},
};

}  // namespace

LuFlated::LuFlated() : PassTableEffect(kPrograms, 3) {
    modesAmount = 3;
    featuresAmount = 1;
}

}  // namespace vl
