// The colour popover's controller over its own interface file: what it shows first, that it reports every
// colour the square and the strip pick, and that a popover shown again keeps the last colour.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/DualColorPickerController.h"
#include "effects/DualColorPickerControllerDelegate.h"
#include "platform/UiTouch.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/ui/HSBColor.h"
#include "platform/ui/HueStripView.h"
#include "platform/ui/Popover.h"

namespace vl {
namespace {

// Stands in for the popover's owner: the controller calls it for each colour picked by touch, and
// the tests read back the calls in order. The two vectors grow together, so from[i] and colors[i]
// describe the same report.
class Reports : public DualColorPickerControllerDelegate {
public:
    void colorPicked(DualColorPickerController* controller, std::span<const float> color) override {
        from.push_back(controller);
        // The span does not own its floats, so they are copied out here and can still be read
        // after the call has returned.
        colors.emplace_back(color.begin(), color.end());
    }
    std::vector<DualColorPickerController*> from;
    std::vector<std::vector<float>> colors;
};

// The edges are inclusive: a part flush with the outer border counts as inside.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

// Converts the expected RGB the same way and compares with a small tolerance, because the square
// keeps hue, saturation and brightness rather than RGB. Hue is compared as a plain number, so 0
// and 1, both red, would count as different.
void expectHsb(const HSBColor& seen, const Color& expected) {
    const HSBColor e = HSBColor::fromColor(expected);
    EXPECT_NEAR(seen.hue, e.hue, 1e-6);
    EXPECT_NEAR(seen.saturation, e.saturation, 1e-6);
    EXPECT_NEAR(seen.brightness, e.brightness, 1e-6);
}

class ColourPopoverTest : public ::testing::Test {
protected:
    // The delegate is attached before any colour is set or view loaded, so a report sent during
    // either would be recorded. The view is left unloaded here for the tests to load when they
    // need it.
    void SetUp() override {
        test::freshClock();
        controller = std::make_shared<DualColorPickerController>();
        controller->setDelegate(&reports);
    }
    // The controller's view at the window's origin, as a test stand-in for the popover.
    void showInWindow() {
        View* v = controller->view();
        v->setFrame({0, 0, 320, 410});
        window.addSubview(controller->viewPtr());
    }
    // A null target view means window coordinates, the space in which the fingers press.
    Point centreOf(const View* v) const {
        const Rect b = v->bounds();
        return v->convertPointToView({b.midX(), b.midY()}, nullptr);
    }

    // Fingers keeps to this window, so the window must be declared, and thus built, before it.
    Window window;
    test::Fingers fingers{window};
    // Declared before the controller, which is given its plain address, so the fixture lets go of
    // the controller first.
    Reports reports;
    std::shared_ptr<DualColorPickerController> controller;
};

TEST_F(ColourPopoverTest, TheViewsComeFromTheInterfaceFileAndShowTheStartColourWithoutAReport) {
    const Color start{0.2f, 0.5f, 1.0f, 1};
    // Setting the colour before the view exists must only store it. The next two checks show that
    // neither a load nor a loss of the value follows.
    controller->setColor(start);
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->startingColor(), start);

    // The first call to view() loads the interface file; the chip, square and strip can be asked
    // for after that.
    View* v = controller->view();
    ASSERT_NE(controller->chip(), nullptr);
    ASSERT_NE(controller->square(), nullptr);
    ASSERT_NE(controller->strip(), nullptr);
    EXPECT_EQ(controller->contentSizeForViewInPopover(), (Size{320, 410}));
    // The casts give the braced list a single element type, which the range loop needs.
    for (const View* part : {controller->chip(), static_cast<View*>(controller->square()),
                             static_cast<View*>(controller->strip())}) {
        EXPECT_EQ(part->superview(), v);
        EXPECT_TRUE(inside({0, 0, 320, 410}, part->frame())) << part->className();
    }
    // The file wires the square to the controller and the strip to the square.
    EXPECT_EQ(controller->square()->delegate(), controller.get());
    // This chain carries a new hue: the strip tells the square, the square combines it with its
    // own saturation and brightness, and the controller hears of the result from the square.
    EXPECT_EQ(controller->strip()->delegate(), controller->square());
    EXPECT_EQ(v->viewWithName("colorSquare"), controller->square());
    EXPECT_EQ(v->viewWithName("hueStrip"), controller->strip());

    // The chip holds the very colour that was set, so it is compared exactly, while the square and
    // the strip go through the HSB conversion and need a tolerance.
    EXPECT_EQ(controller->chip()->backgroundColor(), start);
    expectHsb(controller->square()->hsb(), start);
    EXPECT_NEAR(controller->strip()->hue(), HSBColor::fromColor(start).hue, 1e-6);

    // Once loaded, a new colour reaches all three, still without a report.
    const Color later{0.9f, 0.3f, 0.1f, 1};
    controller->setColor(later);
    EXPECT_EQ(controller->chip()->backgroundColor(), later);
    expectHsb(controller->square()->hsb(), later);
    EXPECT_NEAR(controller->strip()->hue(), HSBColor::fromColor(later).hue, 1e-6);
    EXPECT_TRUE(reports.colors.empty());
}

TEST_F(ColourPopoverTest, EveryTouchInTheSquareAndEveryNewHueReportsTheColourWithTheController) {
    // The start colour is set before the view is shown and sends no report, so the counts below
    // hold touches only.
    controller->setColor({1, 0, 0, 1});
    showInWindow();
    const Rect square = controller->square()->convertRectToView(controller->square()->bounds(), nullptr);
    fingers.down(centreOf(controller->square()));
    // The moves land at (20, 30), (40, 60) and (60, 90) from the square's corner and the lift at
    // (70, 100), four different points after the centre.
    for (int i = 1; i <= 3; ++i) fingers.move({square.minX() + 20 * i, square.minY() + 30 * i});
    fingers.up({square.minX() + 70, square.minY() + 100});
    ASSERT_EQ(reports.colors.size(), 5u) << "a report for the touch down, each move and the lift";
    for (size_t i = 0; i < reports.colors.size(); ++i) {
        EXPECT_EQ(reports.from[i], controller.get());
        ASSERT_EQ(reports.colors[i].size(), 4u) << "red, green, blue, alpha";
        EXPECT_EQ(reports.colors[i][3], 1.0f);
    }
    const Color last = controller->square()->color();
    // Exact equality: the reported floats must be the square's own colour, not one converted again
    // on the way.
    EXPECT_EQ(reports.colors.back(), (std::vector<float>{last.r, last.g, last.b, 1}));
    EXPECT_EQ(controller->chip()->backgroundColor(), last);

    // A hue alone reports too, with the square's saturation and brightness.
    const HSBColor before = controller->square()->hsb();
    const Rect strip = controller->strip()->convertRectToView(controller->strip()->bounds(), nullptr);
    fingers.tap({strip.midX(), strip.minY() + strip.height() / 3});  // green, on a vertical strip
    // A tap is a touch down and a lift, each with its own report, so 5 + 2 = 7.
    ASSERT_EQ(reports.colors.size(), 7u);
    const std::vector<float>& c = reports.colors.back();
    // Hue can be recovered from RGB only while the colour is not grey, so this relies on the drag
    // having left some saturation and brightness. The hue tolerance of 0.01 is a hundredth of the
    // strip.
    const HSBColor picked = HSBColor::fromColor({c[0], c[1], c[2], c[3]});
    EXPECT_NEAR(picked.hue, 1.0 / 3, 0.01);
    EXPECT_NEAR(picked.saturation, before.saturation, 1e-5);
    EXPECT_NEAR(picked.brightness, before.brightness, 1e-5);
}

TEST_F(ColourPopoverTest, APopoverShownAgainShowsTheLastColourPicked) {
    const Color start{0.2f, 1.0f, 0.2f, 1};
    controller->setColor(start);
    // This view becomes the window's first subview, which both calls below use as the view the
    // anchor is measured in.
    window.addSubview(std::make_shared<View>(Rect{0, 0, 320, 480}));
    Popover popover(controller);
    popover.setPopoverContentSize({320, 410});
    // The anchor starts at x = 865, far right of the 320-wide view, and at y = -5, above its top,
    // so the popover cannot simply sit beside it and still pass the check on its frame.
    popover.presentPopoverFromRect({865, -5, 200, 10}, window.subviews().front().get(), PopoverArrowDirectionAny, true);
    ASSERT_TRUE(popover.isPopoverVisible());
    EXPECT_TRUE(inside(window.bounds(), popover.contentFrame())) << "kept inside the window";
    expectHsb(controller->square()->hsb(), start);

    fingers.tap(centreOf(controller->square()));
    const Color picked = controller->square()->color();
    // The start has saturation 0.8 and brightness 1, so a tap at the centre should move it.
    // Without a real change the checks after the second showing would prove nothing.
    ASSERT_NE(picked, start);
    popover.dismissPopoverAnimated(false);
    // No setColor comes between the two showings, so the colour can only come from what the
    // controller and its views kept.
    popover.presentPopoverFromRect({865, -5, 200, 10}, window.subviews().front().get(), PopoverArrowDirectionAny, true);
    EXPECT_EQ(controller->square()->color(), picked);
    EXPECT_EQ(controller->chip()->backgroundColor(), picked);
}

TEST_F(ColourPopoverTest, WithoutItsInterfaceFileThePopoverOpensEmptyAndSaysWhy) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto empty = std::filesystem::temp_directory_path() / ("vl-no-bundle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    // Must come before the first view() call, since that is when the interface file is looked for.
    Bundle::overrideDirectory(empty.string());
    std::vector<std::string> logs;
    setLogSink([&](const std::string& line) { logs.push_back(line); });
    View* v = controller->view();
    // The sink writes to a local vector by reference, so it is replaced while that vector is
    // alive. This and the two steps below come before the first check, so a failed assertion
    // cannot skip them.
    setLogSink({});
    Bundle::overrideDirectory("");
    std::filesystem::remove_all(empty);

    EXPECT_EQ(v->frame(), (Rect{0, 0, 320, 410}));
    EXPECT_EQ(controller->square(), nullptr);
    controller->setColor({1, 1, 0, 1});  // nothing to show it in, and nothing breaks
    // Stops the test here when nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("DualColorPickerController"), std::string::npos) << logs.back();
}

}  // namespace
}  // namespace vl
