/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions use one alphabet string: encode indexes it directly, and decode uses a reverse table
 * built from it. The vector and string_view forms pass their data to the pointer forms.
 */
#include "engine/Base64.h"

#include <algorithm>
#include <array>

namespace vl {
namespace {

// The alphabet and its terminating NUL: 65 characters.
constexpr char encodingTable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 128 entries, all 0 but the alphabet's (and NUL, which maps to 64).
const std::array<int8_t, 128>& decodingTable() {
    // Built on the first call and shared afterwards; the language makes this initialisation
    // thread-safe.
    static const std::array<int8_t, 128> table = [] {
        std::array<int8_t, 128> t{};
        for (int i = 0; i <= 64; ++i) t[static_cast<unsigned char>(encodingTable[i])] = static_cast<int8_t>(i);
        return t;
    }();
    return table;
}

}  // namespace

std::string Base64::encode(const uint8_t* bytes, int length) {
    if (length <= 0) return {};
    std::string out;
    out.reserve(4 * ((static_cast<size_t>(length) + 2) / 3));
    for (int i = 0; i < length; i += 3) {
        const int have = std::min(3, length - i);
        // Missing bytes of the last group count as zero. The single byte 77 gives the 6-bit values
        // 19 and 16, then two pads: "TQ==".
        const uint32_t n = (uint32_t(bytes[i]) << 16) | (have > 1 ? uint32_t(bytes[i + 1]) << 8 : 0) |
                           (have > 2 ? uint32_t(bytes[i + 2]) : 0);
        out += encodingTable[(n >> 18) & 63];
        out += encodingTable[(n >> 12) & 63];
        out += have > 1 ? encodingTable[(n >> 6) & 63] : '=';
        out += have > 2 ? encodingTable[n & 63] : '=';
    }
    return out;
}

std::string Base64::encode(const std::vector<uint8_t>& data) {
    return encode(data.data(), static_cast<int>(data.size()));
}

std::optional<std::vector<uint8_t>> Base64::decode(const char* text, int length) {
    if (!text || length < 0 || length % 4 != 0) return std::nullopt;
    while (length > 0 && text[length - 1] == '=') --length;
    const auto& table = decodingTable();
    auto value = [&](int i) -> uint8_t {
        if (i >= length) return 0;  // beyond the remaining length: "A"
        const auto c = static_cast<unsigned char>(text[i]);
        return c < 128 ? static_cast<uint8_t>(table[c]) : 0;
    };
    // Sized from the length without pads: "TQ==" leaves 2 characters, and 2 * 3 / 4 is 1 byte. The
    // copy below stops at this size, so the filler bytes of a short last group are dropped.
    std::vector<uint8_t> out(static_cast<size_t>(length) * 3 / 4, 0);
    size_t o = 0;
    for (int i = 0; i < length; i += 4) {
        const uint8_t c0 = value(i), c1 = value(i + 1), c2 = value(i + 2), c3 = value(i + 3);
        const uint8_t bytes[3] = {static_cast<uint8_t>((c0 << 2) | (c1 >> 4)), static_cast<uint8_t>((c1 << 4) | (c2 >> 2)),
                                  static_cast<uint8_t>((c2 << 6) | c3)};
        for (uint8_t b : bytes)
            if (o < out.size()) out[o++] = b;
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    return decode(text.data(), static_cast<int>(text.size()));
}

}  // namespace vl
