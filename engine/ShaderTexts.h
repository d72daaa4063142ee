#pragma once

#include <span>
#include <string_view>

namespace vl {

// The built-in shader texts, made at build time from effects/shaders/<name>.glsl in the form each name is stored in.
enum class ShaderTextForm {
    Plain,       // GLSL as it stands
    Base64,      // Base64 of the GLSL: MultiProgram::decode
    Enciphered,  // Base64 of the GLSL enciphered with AES-256-ECB: MultiProgram::decodex
};

struct ShaderTextEntry {
    std::string_view name;
    ShaderTextForm form;
    const char* text;
};

// The stored text of a name, or null when the catalogue has no such text.
const char* shaderText(std::string_view name);
// Every stored text, sorted by name.
std::span<const ShaderTextEntry> shaderTexts();

}  // namespace vl
