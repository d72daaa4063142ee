#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vl {

// AES-256 in ECB mode over whole 16-byte blocks, no padding. The key is the passphrase's bytes followed by zeros
// up to 32 bytes (a longer passphrase is cut at 32).
class Aes {
public:
    static constexpr size_t blockSize = 16;

    // Null (and one log line) when the length is not a multiple of 16 or the cipher fails.
    static std::optional<std::vector<uint8_t>> encrypt(std::string_view passphrase, const uint8_t* data, size_t length);
    static std::optional<std::vector<uint8_t>> decrypt(std::string_view passphrase, const uint8_t* data, size_t length);
};

}  // namespace vl
