// Every preset of the colour and adjust preset effects, chosen by mode name in the real renderer and drawn
// over a small photo with swatches of the range's ends: finite, in range, opaque, unlike the photo and unlike
// each of its siblings; the renderer's own pass draws the same picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PresetPictures.h"
#include "effects/PresetLists.h"
#include "engine/RendererTestFixture.h"

namespace vl::test {
namespace {

constexpr int kWidth = 96;

// The share of pixels whose colour differs by more than three steps in some channel.
double changedShare(const Image& a, const Image& b) {
    long changed = 0;
    const long n = static_cast<long>(a.pixelWidth()) * a.pixelHeight();
    for (long i = 0; i < n; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.pixels()[i * 4 + c] - b.pixels()[i * 4 + c]));
        changed += d > 3;
    }
    return static_cast<double>(changed) / static_cast<double>(n);
}

TEST_F(RendererTest, EveryPresetIsALookOfItsOwnInRangeAndUnlikeThePhoto) {
    const ImagePtr photo = photoWithSwatches(kWidth);
    ASSERT_NE(photo, nullptr);
    r->openImage(photo, true);
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    for (const char* name : {"ENHANCE", "PASTEL", "BLEACH", "RECOLOR", "SEPIA", "HIGH", "SHARPEN", "AUTO", "TEST"}) {
        SCOPED_TRACE(name);
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        ASSERT_NE(effect, nullptr);
        const size_t rows = std::max<size_t>(PresetLists::filesFor(effect->presetListName()).size(), 1);
        std::vector<ImagePtr> looks;
        for (size_t row = 0; row < rows; ++row) {
            SCOPED_TRACE("preset row " + std::to_string(row));
            effect->modePicked(std::to_string(row));
            const std::vector<float> values = drawCurrentEffect(*r);
            ASSERT_EQ(values.size(), static_cast<size_t>(photo->pixelWidth()) * photo->pixelHeight() * 4);
            for (size_t i = 0; i < values.size(); ++i) {
                ASSERT_TRUE(std::isfinite(values[i])) << "value " << i;
                ASSERT_GE(values[i], -1e-4f) << "value " << i;
                ASSERT_LE(values[i], 1.0f + 1e-4f) << "value " << i;
                if (i % 4 == 3) {
                    ASSERT_EQ(values[i], 1.0f) << "alpha of pixel " << i / 4;
                }
            }
            const ImagePtr look = floatsToImage(values, photo->pixelWidth(), photo->pixelHeight());
            EXPECT_TRUE(imagesNear(*look, *preOpacity(), 1)) << "the choice did not render this look";
            EXPECT_GT(changedShare(*photo, *look), 0.1) << "too like the photo";
            for (size_t other = 0; other < looks.size(); ++other)
                EXPECT_GT(changedShare(*looks[other], *look), 0.1) << "too like preset row " << other;
            looks.push_back(look);
        }
    }
}

}  // namespace
}  // namespace vl::test
