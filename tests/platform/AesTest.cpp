/*
 * Checks Aes in both directions: against a published vector, with a passphrase shorter than the
 * key, and with input that is not whole blocks. A helper turns hex text into the byte vectors
 * compared. Both calls return a result that may hold nothing, so the tests assert it before
 * reading the bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Aes.h"

namespace vl {
namespace {

std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    // Two digits make one byte, so "0011" gives two bytes; the bound i + 1 < size leaves out a
    // last unpaired digit.
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

// The AES-256 example vector of FIPS-197, Appendix C.3: the key bytes 00..1f are the passphrase.
TEST(AesTest, Fips197AppendixC3BothWays) {
    const auto keyBytes = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // Built from iterators because the first key byte is 0, which would end a C string at once.
    const std::string passphrase(keyBytes.begin(), keyBytes.end());
    const auto plain = hex("00112233445566778899aabbccddeeff");
    const auto cipher = hex("8ea2b7ca516745bfeafc49904b496089");

    auto sealed = Aes::encrypt(passphrase, plain.data(), plain.size());
    ASSERT_TRUE(sealed);
    EXPECT_EQ(*sealed, cipher);
    auto opened = Aes::decrypt(passphrase, cipher.data(), cipher.size());
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, plain);
}

// A short passphrase is the key's first bytes, the rest zeros; ECB enciphers each block alike, adds no padding.
TEST(AesTest, ShortPassphraseIsZeroFilledAndBlocksAreIndependent) {
    // Nine characters and 23 zeros make the 32 bytes of an AES-256 key.
    const std::string zeroFilled = std::string("Quenbarix") + std::string(23, '\0');
    std::vector<uint8_t> twoBlocks(32, 'a');
    auto a = Aes::encrypt("Quenbarix", twoBlocks.data(), twoBlocks.size());
    auto b = Aes::encrypt(zeroFilled, twoBlocks.data(), twoBlocks.size());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    ASSERT_EQ(a->size(), 32u);
    EXPECT_TRUE(std::equal(a->begin(), a->begin() + 16, a->begin() + 16));
    EXPECT_NE(*a, twoBlocks);
    auto back = Aes::decrypt("Quenbarix", a->data(), a->size());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, twoBlocks);
}

TEST(AesTest, PartialBlockIsRefusedWithOneLogLine) {
    std::vector<std::string> lines;
    auto previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    std::vector<uint8_t> data(17, 1);
    EXPECT_FALSE(Aes::encrypt("Quenbarix", data.data(), data.size()));
    EXPECT_FALSE(Aes::decrypt("Quenbarix", data.data(), 15));
    setLogSink(previous);
    EXPECT_EQ(lines.size(), 2u);
    // Zero bytes are zero whole blocks, so this succeeds with an empty vector, unlike the refusals
    // above.
    auto empty = Aes::decrypt("Quenbarix", nullptr, 0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace vl
