/*
 * Runs "edges33" first for each preset, then "hatch0" for presets 0 and 1 or "hatch1" for presets
 * 2 to 7.
 */
#include "effects/Hatch.h"

namespace vl {

namespace {

constexpr PassPrograms kPencil = {"edges33", "hatch0", nullptr};
constexpr PassPrograms kInk = {"edges33", "hatch1", nullptr};
constexpr PassPrograms kPrograms[] = {kPencil, kPencil, kInk, kInk, kInk, kInk, kInk, kInk};

}  // namespace

Hatch::Hatch() : PassTableEffect(kPrograms, 3) {
    modesAmount = 8;
    featuresAmount = 1;
}

}  // namespace vl
