// The slider adjustment effects chosen by mode name in the real renderer: the photo passes unchanged until a
// slider is lifted, a lifted slider re-runs the pass, and the Opacity slider fades back to the photo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "engine/RendererTestFixture.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"

namespace vl::test {
namespace {

enum class Rises { Luma, Saturation, Red };

struct Release {
    const char* modeName;
    int slider;  // popover order
    Rises rises;
};

// The first slider of every member, and Saturate's Gamma, whose value the effect sends negated.
const std::vector<Release> kReleases = {
    {"VIBRANCE", 0, Rises::Saturation}, {"SATURATE", 0, Rises::Luma}, {"SATURATE", 2, Rises::Luma},
    {"CHANNELS", 0, Rises::Red},        {"EXPOSURE", 0, Rises::Luma}, {"ENHANCER", 0, Rises::Saturation},
    {"TINTER", 0, Rises::Red},          {"BW&C", 0, Rises::Luma},     {"TMO", 0, Rises::Luma},
};

double pick(const PictureStats& s, Rises r) {
    return r == Rises::Luma ? s.luma : r == Rises::Saturation ? s.saturation : s.red;
}

std::vector<PanelSlider*> popoverSliders(MultiProgramUI& effect) {
    std::vector<PanelSlider*> out;
    if (!effect.sliderContent()) return out;
    for (auto& v : effect.sliderContent()->view()->subviews())
        if (auto* s = dynamic_cast<PanelSlider*>(v.get())) out.push_back(s);
    return out;
}

TEST_F(RendererTest, AdjustmentsChangeThePictureWhenASliderIsLiftedAndOpacityFadesThemOut) {
    ImagePtr photo = coffeePhoto();
    ASSERT_NE(photo, nullptr);
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 100});
    r->openImage(photo, true);
    for (const Release& rel : kReleases) {
        SCOPED_TRACE(std::string(rel.modeName) + " slider " + std::to_string(rel.slider));
        r->setEffect(rel.modeName, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        ASSERT_NE(effect, nullptr);
        std::vector<PanelSlider*> sliders = popoverSliders(*effect);
        ASSERT_GT(sliders.size(), static_cast<size_t>(rel.slider));

        const ImagePtr atRest = preOpacity();
        if (std::string(rel.modeName) != "BW&C") {
            EXPECT_TRUE(imagesNear(*photo, *atRest, 1));
        }
        const double before = pick(measure(*atRest), rel.rises);

        // Moving the value alone renders nothing; lifting the finger does.
        sliders[rel.slider]->setValue(1.0);
        EXPECT_TRUE(imagesNear(*atRest, *preOpacity(), 0));
        sliders[rel.slider]->sendActionsForControlEvent(ControlEvent::TouchUpInside);
        const ImagePtr adjusted = preOpacity();
        EXPECT_GT(pick(measure(*adjusted), rel.rises), before + 0.01);
        EXPECT_TRUE(imagesNear(*adjusted, *present(), 1)) << "at full opacity the composite is the effect";

        // Opacity 0 gives the working image back without running the pass again.
        effect->strengthSlider()->setValue(0.0);
        effect->strengthSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
        EXPECT_TRUE(imagesNear(*photo, *present(), 1));
        EXPECT_TRUE(imagesNear(*adjusted, *preOpacity(), 0));
    }
}

}  // namespace
}  // namespace vl::test
