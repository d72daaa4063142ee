/*
 * Maps the picture with the program of the chosen preset, then runs "aa" on it.
 */
#include "effects/Escher.h"

namespace vl {

namespace {

constexpr PassPrograms kPrograms[] = {
    {"escher32", "aa", nullptr},
    {"xdroste", "aa", nullptr},
};

}  // namespace

Escher::Escher() : PassTableEffect(kPrograms, 3) {
    modesAmount = 2;
    featuresAmount = 1;
}

}  // namespace vl
