/*
 * Builds view trees from JSON and checks the views returned, the outlets filled in on an owner,
 * the awake call and the number of log lines. The fixture makes the test's own view class known to
 * the loader and diverts the log into a vector, so a test can count the reports of one load. One
 * test goes through a file in an overridden bundle directory, while the others mostly hand their
 * text straight to the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/SaturationBrightnessView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toolbar.h"

namespace vl {
namespace {

class GLish : public View {
public:
    using View::View;
    std::string className() const override { return "GLish"; }
};

// An owner like a screen controller: outlets by name and an awake step that sees them connected.
class Owner : public InterfaceOwner {
public:
    // Ties each outlet name to the member itself, so that a load can fill it later. The member's
    // pointer type limits what fits: a Label aimed at "toolbar" leaves it null.
    Owner() {
        registerOutlet("view", view);
        registerOutlet("toolbar", toolbar);
        registerOutlet("glView", glView);
        registerOutlet("caption", caption);
        registerOutlet("slider", slider);
    }
    void awakeFromInterface() override {
        ++awakes;
        // Taken during the call, because a look at the members after the load could not tell
        // whether they were set before or after awaking.
        connectedAtAwake = view && toolbar && glView && caption && slider;
    }
    ViewPtr view;
    std::shared_ptr<Toolbar> toolbar;
    std::shared_ptr<GLish> glView;
    std::shared_ptr<Label> caption;
    std::shared_ptr<Slider> slider;
    int awakes = 0;
    bool connectedAtAwake = false;
};

// Outlets sit at three depths, so connecting only the top view would not be enough. The toolbar
// starts at y 416, where the GLish view ends, and 416 + 64 fills the 480 points.
const char* kScreen = R"({
  "views": [{
    "class": "View", "frame": [0, 0, 320, 480], "outlet": "view", "backgroundColor": [0, 0, 0, 1],
    "subviews": [
      {"class": "GLish", "frame": [0, 0, 320, 416], "outlet": "glView",
       "subviews": [{"class": "Label", "frame": [10, 20, 100, 30], "outlet": "caption", "text": "Opacity",
                     "fontSize": 14, "alignment": "center", "textColor": [1, 1, 1, 1]}]},
      {"class": "Toolbar", "frame": [0, 416, 320, 64], "outlet": "toolbar", "alpha": 0.7,
       "subviews": [{"class": "Slider", "frame": [3, 3, 200, 10], "outlet": "slider", "minimumValue": -1,
                     "maximumValue": 1, "value": 0.25, "continuous": false}]}
    ]
  }]
})";

class UiInterfaceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        InterfaceLoader::registerViewClass("GLish", [](const Rect& f) { return std::make_shared<GLish>(f); });
        setLogSink([this](const std::string& l) { logs.push_back(l); });
    }
    void TearDown() override {
        // The sink captured this fixture, which is destroyed after the test; a later log line
        // would write into a dead vector.
        setLogSink({});
        Bundle::overrideDirectory("");
    }
    std::vector<std::string> logs;
};

TEST_F(UiInterfaceLoaderTest, BuildsViewsByClassConnectsOutletsThenAwakes) {
    // Through the bundle, as the application loads its files.
    auto dir = std::filesystem::temp_directory_path() / ("ui-loader-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    std::filesystem::create_directories(dir);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader reads it.
    std::ofstream(dir / "MainScreen.json") << kScreen;
    Bundle::overrideDirectory(dir.string());

    Owner owner;
    auto views = InterfaceLoader::load("MainScreen", &owner);
    // Removed before the first ASSERT, since a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(owner.awakes, 1);
    EXPECT_TRUE(owner.connectedAtAwake);
    EXPECT_EQ(owner.view, views[0]);

    EXPECT_EQ(owner.glView->superview(), owner.view.get());
    EXPECT_EQ(owner.glView->frame(), (Rect{0, 0, 320, 416}));
    EXPECT_EQ(owner.caption->superview(), owner.glView.get());
    EXPECT_EQ(owner.caption->text(), "Opacity");
    EXPECT_EQ(owner.caption->textAlignment(), TextAlignment::Center);
    EXPECT_DOUBLE_EQ(owner.toolbar->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(owner.slider->minimumValue(), -1);
    EXPECT_DOUBLE_EQ(owner.slider->value(), 0.25);
    EXPECT_FALSE(owner.slider->isContinuous());
    // Outlet names double as the names scripts use.
    EXPECT_EQ(owner.view->viewWithName("slider"), owner.slider.get());
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(UiInterfaceLoaderTest, BadFilesLoadNothingAndLeaveTheOwnerAlone) {
    // In the last two the outer view is good and names an outlet, and the fault lies one level
    // down. A null owner.view therefore shows that a failed load leaves no outlet connected from
    // the part that was fine.
    const char* bad[] = {
        "not json",
        R"({"views": {}})",
        R"({"views": [{"class": "View", "outlet": "view", "subviews": [{"class": "NoSuchClass"}]}]})",
        R"({"views": [{"class": "View", "outlet": "view", "subviews": [{"class": "Label", "frame": [1, 2]}]}]})",
    };
    for (const char* text : bad) {
        Owner owner;
        logs.clear();
        EXPECT_TRUE(InterfaceLoader::loadFromString(text, &owner).empty()) << text;
        EXPECT_EQ(owner.view, nullptr) << text;
        EXPECT_EQ(owner.awakes, 0) << text;
        // One report for each bad file, even when the fault is in a nested view.
        EXPECT_EQ(logs.size(), 1u) << text;
    }
    EXPECT_TRUE(InterfaceLoader::load("NoSuchInterface", nullptr).empty());

    // A wrong-typed outlet or an unknown key is reported but the rest loads.
    Owner owner;
    // Drops what the loads above logged, so the count of 2 covers this load alone.
    logs.clear();
    auto views = InterfaceLoader::loadFromString(
        R"({"views": [{"class": "Label", "outlet": "toolbar", "sparkle": true}]})", &owner);
    EXPECT_EQ(views.size(), 1u);
    EXPECT_EQ(owner.toolbar, nullptr);
    EXPECT_EQ(logs.size(), 2u);
}

// The outlet "square" also serves as the name delegates are looked up by, even with no owner to
// connect it to.
TEST_F(UiInterfaceLoaderTest, ADelegateNamedInTheFileIsAViewOfItOrTheOwnerAndMustFitTheView) {
    // The owner is no colour picker's delegate, a label has no delegate, and "nobody" names no view.
    auto views = InterfaceLoader::loadFromString(R"({"views": [
        {"class": "SaturationBrightnessView", "outlet": "square", "delegate": "owner"},
        {"class": "HueStripView", "delegate": "square"},
        {"class": "HueStripView", "delegate": "nobody"},
        {"class": "Label", "delegate": "square"}]})", nullptr);
    // Stops on a wrong count, as the lines below index into the list.
    ASSERT_EQ(views.size(), 4u);
    auto* strip = dynamic_cast<HueStripView*>(views[1].get());
    EXPECT_EQ(strip->delegate(), dynamic_cast<SaturationBrightnessView*>(views[0].get()));
    EXPECT_EQ(dynamic_cast<HueStripView*>(views[2].get())->delegate(), nullptr);
    // The square's and the label's delegates, the stray name, and the outlet without an owner.
    EXPECT_EQ(logs.size(), 4u);
}

}  // namespace
}  // namespace vl
