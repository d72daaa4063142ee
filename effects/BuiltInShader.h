#pragma once

#include <string>

namespace vl {

// The GLSL of an enciphered built-in text, ready for loadWithShaderString; "" and a log line when the
// catalogue has no text of that name.
std::string decipheredText(const char* name);

// A plain prologue followed directly by an enciphered body, the "%@%@" join of the preset effects.
std::string prologueWithBody(const char* prologue, const char* body);

}  // namespace vl
