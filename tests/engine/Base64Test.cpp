/*
 * Checks the Base64 encoder and decoder against published vectors and against each other, then
 * pins down what the decoder does with irregular input: refusal for a wrong length, leniency for
 * extra padding and foreign characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Base64.h"

namespace vl {
namespace {

// Dereferences the optional unchecked, so the decode must have succeeded before its result is
// passed in.
std::string text(const std::optional<std::vector<uint8_t>>& bytes) { return std::string(bytes->begin(), bytes->end()); }

// RFC 4648, section 10.
TEST(Base64Test, Rfc4648VectorsBothWays) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(reinterpret_cast<const uint8_t*>(plain.data()), static_cast<int>(plain.size())), encoded);
        auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(text(decoded), plain) << encoded;
    }
}

TEST(Base64Test, EncodesEveryByteValueAndDecodesItBack) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    const std::string encoded = Base64::encode(all);
    // Rounds up to whole groups of three bytes: (256 + 2) / 3 = 86 groups of four characters, 344
    // in all.
    EXPECT_EQ(encoded.size(), 4u * ((256 + 2) / 3));
    EXPECT_EQ(*Base64::decode(encoded), all);
}

TEST(Base64Test, DecoderEdgeCases) {
    EXPECT_FALSE(Base64::decode(nullptr, 0));
    EXPECT_FALSE(Base64::decode("Zm9", 3));     // not a multiple of 4
    EXPECT_FALSE(Base64::decode("Zm9vY", 5));
    // Every trailing "=" goes, whatever the run's length.
    EXPECT_TRUE(Base64::decode("====")->empty());
    // Eight characters pass the length check, and the "Zg" left after stripping still holds one
    // whole byte.
    EXPECT_EQ(text(Base64::decode("Zg======")), "f");
    // A character outside the alphabet decodes as "A" would.
    EXPECT_EQ(*Base64::decode("Zm9*"), *Base64::decode("Zm9A"));
    EXPECT_EQ(*Base64::decode("!!!!"), std::vector<uint8_t>(3, 0));
    EXPECT_TRUE(Base64::decode(std::string_view(""))->empty());
}

}  // namespace
}  // namespace vl
