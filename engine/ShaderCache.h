#pragma once

#include <cstdint>
#include <string>

namespace vl {

// Compiled shader objects by source text, per GL context, kept for the whole run: compiling dominates any effect
// that reloads its program per pass or per preset, so a text is compiled once. Cached shaders are never deleted
// (programs linked from them are), so a program that still uses one stays valid.
class ShaderCache {
public:
    // The cached shader of this type and text for the current context, or 0 when there is none.
    static uint32_t find(uint32_t type, const std::string& source);
    static void insert(uint32_t type, const std::string& source, uint32_t shader);
    // True when shader is held by the cache (callers must not delete it).
    static bool holds(uint32_t shader);
};

}  // namespace vl
