#include <gtest/gtest.h>

#include <vector>

#include "UiTouch.h"
#include "platform/ui/SaturationBrightnessView.h"

namespace vl {
namespace {

class Reports : public SaturationBrightnessDelegate {
public:
    void colorPicked(const Color& c, SaturationBrightnessView* p) override {
        colors.push_back(c);
        from = p;
    }
    std::vector<Color> colors;
    SaturationBrightnessView* from = nullptr;
};

void expectColor(const Color& c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r, 0.02);
    EXPECT_NEAR(c.g, g, 0.02);
    EXPECT_NEAR(c.b, b, 0.02);
    EXPECT_EQ(c.a, 1);
}

// A square of 200 x 200 at (10, 10) and a strip of 300 x 30 below it, wired as the colour popover wires them.
class UiColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        square = std::make_shared<SaturationBrightnessView>(Rect{10, 10, 200, 200});
        strip = std::make_shared<HueStripView>(Rect{10, 300, 300, 30});
        window.addSubview(square);
        window.addSubview(strip);
        square->setDelegate(&reports);
        strip->setDelegate(square.get());
    }
    Window window;
    test::Fingers fingers{window};
    std::shared_ptr<SaturationBrightnessView> square;
    std::shared_ptr<HueStripView> strip;
    Reports reports;
};

TEST_F(UiColorPickerTest, TheStartColourIsTakenWithoutAReport) {
    const Color start{0.2f, 0.5f, 1.0f, 1};
    square->setColor(start);
    strip->setColor(start);
    EXPECT_TRUE(reports.colors.empty());
    expectColor(square->color(), 0.2f, 0.5f, 1.0f);
    EXPECT_NEAR(strip->hue(), HSBColor::fromColor(start).hue, 1e-6);
    EXPECT_NEAR(strip->hue(), (4 + (0.2 - 0.5) / 0.8) / 6, 1e-6);  // blue-dominant hue
}

TEST_F(UiColorPickerTest, EveryTouchInTheSquareReportsTheColourUnderIt) {
    square->setColor({1, 0, 0, 1});  // hue 0
    fingers.down({209.9, 10});        // right edge, top: full saturation and brightness
    fingers.move({10, 10});           // left, top: white
    fingers.move({110, 110});         // the middle: half saturation, half brightness
    fingers.up({110, 210});           // bottom: black
    ASSERT_EQ(reports.colors.size(), 4u);
    EXPECT_EQ(reports.from, square.get());
    expectColor(reports.colors[0], 1, 0, 0);
    expectColor(reports.colors[1], 1, 1, 1);
    expectColor(reports.colors[2], 0.5f, 0.25f, 0.25f);
    expectColor(reports.colors[3], 0, 0, 0);
    // Beyond the square's edge the values stay at their ends.
    fingers.down({150, 110});
    fingers.move({900, -300});
    fingers.up({900, -300});
    expectColor(reports.colors.back(), 1, 0, 0);
}

TEST_F(UiColorPickerTest, AHueFromTheStripReportsWithTheSquaresSaturationAndBrightness) {
    square->setColor({0.5f, 0.25f, 0.25f, 1});  // saturation 0.5, brightness 0.5
    struct Case {
        double x;
        Color expected;
    };
    const Case cases[] = {
        {10 + 300.0 / 3, {0.25f, 0.5f, 0.25f, 1}},  // green
        {10 + 300 * 2.0 / 3, {0.25f, 0.25f, 0.5f, 1}},  // blue
        {10 + 300.0 / 6, {0.5f, 0.5f, 0.25f, 1}},  // yellow
    };
    for (const Case& c : cases) {
        fingers.tap({c.x, 315});
        // The tap's down and up each hand a hue over.
        ASSERT_FALSE(reports.colors.empty());
        expectColor(reports.colors.back(), c.expected.r, c.expected.g, c.expected.b);
    }
    EXPECT_EQ(reports.colors.size(), 6u);
    EXPECT_NEAR(square->hsb().saturation, 0.5, 1e-6);
}

}  // namespace
}  // namespace vl
