#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

// Base64 with the standard alphabet of RFC 4648. The decoder is lenient the way the built-in texts need:
// trailing "=" are dropped, and a character outside the alphabet counts as "A".
class Base64 {
public:
    // 4 x ((length + 2) / 3) characters.
    static std::string encode(const uint8_t* bytes, int length);
    static std::string encode(const std::vector<uint8_t>& data);
    // Null for a null input or a length that is not a multiple of 4.
    static std::optional<std::vector<uint8_t>> decode(const char* text, int length);
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

}  // namespace vl
