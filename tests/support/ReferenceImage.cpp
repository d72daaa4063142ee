/*
 * Compares a rendered screen byte by byte with a stored picture, or overwrites that picture when
 * the environment asks for it. The ASSERT and SKIP macros return from this function only, so the
 * calling test carries on after them.
 */
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/PNGEncoder.h"

namespace vl::test {

void expectMatchesReference(const ImagePtr& shot, const std::string& name) {
    ASSERT_NE(shot, nullptr);
    std::string path = std::string(VISTELUNE_SOURCE_DIR) + "/tests/fixtures/ui/" + name;
    const char* regen = std::getenv("VISTELUNE_REGENERATE_REFERENCES");
    if (regen && std::string(regen) == "1") {
        ASSERT_TRUE(PNGEncoder::writeFile(*shot, path));
        GTEST_SKIP() << "rewrote " << path;
    }
    ImagePtr ref = ImageDecoder::decodeFile(path);
    ASSERT_NE(ref, nullptr) << "no reference " << path << " (run with VISTELUNE_REGENERATE_REFERENCES=1)";
    // The loop uses one index for both buffers, so the sizes must agree first.
    ASSERT_EQ(ref->pixelWidth(), shot->pixelWidth());
    ASSERT_EQ(ref->pixelHeight(), shot->pixelHeight());
    // Small tolerance: antialiased edges may move by a step or two between library versions.
    size_t off = 0;
    int worst = 0;
    for (size_t i = 0; i < ref->pixels().size(); ++i) {
        int d = std::abs(int(ref->pixels()[i]) - int(shot->pixels()[i]));
        worst = std::max(worst, d);
        // Counts channel bytes, not pixels: a difference of 8 passes, 9 counts.
        if (d > 8) ++off;
    }
    // 4,000,000 bytes allow 4000 outliers; fewer than 1000 bytes allow none.
    EXPECT_LE(off, ref->pixels().size() / 1000) << "worst channel difference " << worst;
}

}  // namespace vl::test
