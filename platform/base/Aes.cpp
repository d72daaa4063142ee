/*
 * Encrypts and decrypts whole blocks through OpenSSL's EVP interface. Both public calls go to one
 * helper and differ only in the direction flag, and no state is kept between calls.
 */
#include "platform/base/Aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/base/Log.h"

namespace vl {
namespace {

std::optional<std::vector<uint8_t>> run(bool encrypt, std::string_view passphrase, const uint8_t* data, size_t length) {
    // Null data is accepted only together with a length of 0.
    if (length % Aes::blockSize != 0 || (length > 0 && !data)) {
        logLine("AES: " + std::to_string(length) + " bytes are not whole 16-byte blocks");
        return std::nullopt;
    }
    // The array starts zeroed, so a short passphrase is padded by the copy alone: "abc" gives
    // three bytes and 29 zeros.
    std::array<unsigned char, 32> key{};
    std::copy_n(passphrase.begin(), std::min(passphrase.size(), key.size()), key.begin());

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // EVP may need up to one block more than the input while updating; the spare room is cut off
    // at the end.
    std::vector<uint8_t> out(length + Aes::blockSize);
    int written = 0, tail = 0;
    // The chain stops at the first failure, including a null context. Padding must be off before
    // the update, or encrypting would append an extra block.
    const bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(length)) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) == 1;
    std::fill(key.begin(), key.end(), 0);
    if (!ok) {
        logLine("AES: the cipher failed");
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes::encrypt(std::string_view passphrase, const uint8_t* data, size_t length) {
    return run(true, passphrase, data, length);
}

std::optional<std::vector<uint8_t>> Aes::decrypt(std::string_view passphrase, const uint8_t* data, size_t length) {
    return run(false, passphrase, data, length);
}

}  // namespace vl
