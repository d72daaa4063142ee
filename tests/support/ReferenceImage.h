#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl::test {

// Compares a composed screen with the stored reference tests/fixtures/ui/NAME; VISTELUNE_REGENERATE_REFERENCES=1
// rewrites it (and skips the test).
void expectMatchesReference(const ImagePtr& shot, const std::string& name);

}  // namespace vl::test
