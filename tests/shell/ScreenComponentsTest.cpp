// The image segmented control, the help preference, the root controller and the slider screen's builder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/LogCapture.h"
#include "platform/base/RunLoop.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "shell/PLSegmentView.h"
#include "shell/Preferences.h"
#include "shell/RootViewController.h"
#include "shell/SliderViewController.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

// Checks four small parts of the shell: an image segmented control, the stored help flag, the
// orientations two controllers accept, and a builder for captioned sliders. The control and the
// slider are driven by touches sent through a window, with times from the main run loop's virtual
// clock, and their results are read from a recording delegate or an overridden action. That run
// loop is shared between tests, so those using it reset it at the end. The help flag is tested
// against real files in a temporary folder.
struct SegmentTaps : PLSegmentViewDelegate {
    void segmentClickedAtIndexOnCurrentCell(int index, bool onCurrentCell) override { taps.push_back({index, onCurrentCell}); }
    std::vector<std::pair<int, bool>> taps;
};

class PLSegmentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().useVirtualClock(true);
        segments = PLSegmentView::create({0, 100, 320, 44});
        segments->setDelegate(&delegate);
        // The last two arguments are the step between cells and the start of the first, which puts
        // the cells at x 10, 57 and 104.
        segments->setupCellsByImagesName({"ads.png", "cl.png", "efec.png"}, {"ads_s.png", "cl_s.png", "efec_s.png"},
                                         {47, 0}, {10, 0});
        window.addSubview(segments);
    }
    void TearDown() override { RunLoop::main().reset(); }
    // A tap in the middle of cell i.
    void tapCell(int i) {
        // Touches are given in window coordinates, while a cell's bounds are its own, hence the
        // conversion.
        Rect r = segments->cells()[static_cast<size_t>(i)]->convertRectToView(segments->cells()[static_cast<size_t>(i)]->bounds(), nullptr);
        // Moves the clock on before each tap, so repeated taps on one cell carry increasing times.
        RunLoop::main().advance(1);
        window.handleTouches({{0, TouchPhase::Began, r.center()}}, RunLoop::main().now());
        window.handleTouches({{0, TouchPhase::Ended, r.center()}}, RunLoop::main().now() + 0.05);
        // Runs whatever the tap has queued, so that the caller can check the result straight away.
        RunLoop::main().runPending();
    }
    bool showsSelected(int i) const {
        const PLSegmentCell& cell = *segments->cells()[static_cast<size_t>(i)];
        // Exactly one of the two images may be visible, whatever the selection. The result below
        // then needs the flag and the hover image to agree.
        EXPECT_NE(cell.imageNormal()->isHidden(), cell.imageHover()->isHidden());
        return cell.isSelected() && !cell.imageHover()->isHidden();
    }

    Window window;
    SegmentTaps delegate;
    std::shared_ptr<PLSegmentView> segments;
};

TEST_F(PLSegmentViewTest, CellsStandAtTheirOffsetsAsLargeAsTheirImagesAndNoneIsSelected) {
    ASSERT_EQ(segments->cells().size(), 3u);
    // One image's size serves for all three cells, so the check also relies on the three pictures
    // being equally large.
    const Size image = ImageCache::uiImage("ads.png")->size();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(segments->cells()[static_cast<size_t>(i)]->frame(), (Rect{10.0 + 47 * i, 0, image.width, image.height}));
        EXPECT_FALSE(showsSelected(i));
    }
    EXPECT_EQ(segments->selectedIndex(), -1);
    // Without a start position the first cell stands at the origin.
    auto plain = PLSegmentView::create({0, 0, 100, 44});
    plain->setupCellsByImagesName({"sty.png"}, {"sty_s.png"}, {47, 0});
    EXPECT_EQ(plain->cells()[0]->frame().origin, (Point{0, 0}));
    // The background image view lies behind the cells.
    EXPECT_EQ(segments->subviews().front().get(), segments->backgroundImageView());
    // In the control's own coordinates, so y is 0 although the control stands at 100.
    EXPECT_EQ(segments->backgroundImageView()->frame(), (Rect{0, 0, 320, 44}));
}

TEST_F(PLSegmentViewTest, TapsSelectTheTappedCellAndSayWhetherItWasTheSelectedOne) {
    tapCell(1);
    tapCell(1);
    tapCell(2);
    // The flag describes the selection before the tap: the first tap on cell 1 finds nothing
    // selected, the second finds cell 1, and the tap on cell 2 finds cell 1 again.
    EXPECT_EQ(delegate.taps, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}, {2, false}}));
    EXPECT_EQ(segments->selectedIndex(), 2);
    EXPECT_TRUE(showsSelected(2));
    EXPECT_FALSE(showsSelected(1));

    // Without a delegate a tap still selects.
    segments->setDelegate(nullptr);
    tapCell(0);
    EXPECT_EQ(segments->selectedIndex(), 0);
    // Still the three taps from before: the removed delegate heard nothing of the fourth.
    EXPECT_EQ(delegate.taps.size(), 3u);
}

TEST_F(PLSegmentViewTest, SelectionFromCodeKeepsAtMostOneCellSelected) {
    segments->setSelectedIndex(1);
    EXPECT_TRUE(showsSelected(1));
    // The current index again changes nothing, even where a cell was selected behind the view's back.
    segments->cells()[0]->setSelected(true);
    segments->setSelectedIndex(1);
    EXPECT_TRUE(showsSelected(0));
    EXPECT_TRUE(showsSelected(1));
    // Undone by hand, because the repeated index left cell 0 as it was.
    segments->cells()[0]->setSelected(false);

    // An index that names no cell selects none.
    segments->setSelectedIndex(7);
    // The cells are 0 to 2. The index 7 is not kept but turned into -1, the same state that
    // unselectAll leaves.
    EXPECT_EQ(segments->selectedIndex(), -1);
    EXPECT_FALSE(showsSelected(1));
    segments->setSelectedIndex(2);
    segments->unselectAll();
    EXPECT_EQ(segments->selectedIndex(), -1);
    EXPECT_FALSE(showsSelected(2));
    EXPECT_TRUE(delegate.taps.empty());  // none of this tells the delegate
}

TEST(PreferencesTest, HelpShowsUntilTheFlagIsSetAndTheFlagIsWrittenAtOnce) {
    // The process id keeps test runs that overlap from sharing a folder; the removal below clears
    // leftovers under the same name.
    const fs::path dir = fs::temp_directory_path() / ("vl-preferences-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "defaults.json").string();
    {
        UserDefaults fresh(path);
        // No file exists yet, and a missing flag counts as not set, so the help shows.
        EXPECT_TRUE(Preferences::shouldShowHelp(fresh));
        // The flag works in reverse: true hides the help and false, further down, brings it back.
        // The return value tells whether the write succeeded.
        EXPECT_TRUE(Preferences::setPreferences(true, fresh));
        EXPECT_FALSE(Preferences::shouldShowHelp(fresh));
        // On disk already, before these defaults go.
        UserDefaults reread(path);
        // A second object on the same path sees the flag while the first is still alive, so the
        // write cannot have waited for a destructor.
        EXPECT_FALSE(Preferences::shouldShowHelp(reread));
        EXPECT_TRUE(Preferences::setPreferences(false, fresh));
        EXPECT_TRUE(Preferences::shouldShowHelp(fresh));
    }
    // A folder that cannot be written to: false, and the log says so.
    const fs::path blocked = dir / "blocked";
    // The temporary stream closes at the end of the statement. With a regular file in the folder's
    // place, the path below it cannot be created, whatever the user's permissions.
    std::ofstream(blocked) << "a file where the folder should be";
    UserDefaults unwritable((blocked / "defaults.json").string());
    // Started just before the failing write, so the lines it holds come from that write.
    test::LogCapture log;
    EXPECT_FALSE(Preferences::setPreferences(true, unwritable));
    EXPECT_FALSE(log.lines.empty());
    fs::remove_all(dir);
}

TEST(RootViewControllerTest, BothScreensKeepTheirOrientations) {
    RootViewController root;
    SliderViewController slider;
    const struct {
        InterfaceOrientation orientation;
        bool root, slider;
    } cases[] = {
        {InterfaceOrientation::Portrait, true, true},
        {InterfaceOrientation::PortraitUpsideDown, true, false},
        {InterfaceOrientation::LandscapeLeft, false, false},
        {InterfaceOrientation::LandscapeRight, false, false},
    };
    // The two controllers differ in one row: upside down is accepted by the root and refused by
    // the slider screen.
    for (const auto& c : cases) {
        EXPECT_EQ(root.shouldAutorotateToInterfaceOrientation(c.orientation), c.root);
        EXPECT_EQ(slider.shouldAutorotateToInterfaceOrientation(c.orientation), c.slider);
    }
    EXPECT_EQ(root.detailViewController(), nullptr);
}

// A screen that uses the builder and answers its slider's changes.
class CountingSliderScreen : public SliderViewController {
public:
    std::vector<double> values;

protected:
    // The cast is unchecked, so a sender must be a slider. Values are kept in order of arrival,
    // which the drag test relies on.
    void sliderAction(Control* sender) override { values.push_back(static_cast<Slider*>(sender)->value()); }
};

TEST(SliderViewControllerTest, TheBuiltSliderStartsHalfwayUnderItsCaptionAndReportsEveryMove) {
    RunLoop::main().useVirtualClock(true);
    Window window;
    auto screen = std::make_shared<CountingSliderScreen>();
    View* view = screen->view();
    view->setFrame(window.bounds());
    window.addSubview(screen->viewPtr());
    const Rect frame{20, 200, 280, 10};
    std::shared_ptr<PanelSlider> slider = screen->buildSlider(frame, nullptr, "Brush Size", view);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->superview(), view);
    EXPECT_EQ(slider->frame(), frame);
    EXPECT_EQ(slider->value(), 0.5);
    EXPECT_EQ(slider->minimumValue(), 0);
    EXPECT_EQ(slider->maximumValue(), 1);
    EXPECT_TRUE(slider->isContinuous());

    // The caption: black under white, 0.5 right and 0.8 down, both 14 points and 60 high, centred.
    ASSERT_EQ(view->subviews().size(), 3u);
    auto* shadow = dynamic_cast<Label*>(view->subviews()[0].get());
    auto* text = dynamic_cast<Label*>(view->subviews()[1].get());
    ASSERT_TRUE(shadow && text);
    // The caption starts at the slider's own origin, 20 and 200, and the shadow adds its offsets
    // to that. Only the height differs from the slider's 10.
    EXPECT_EQ(shadow->frame(), (Rect{20.5, 200.8, 280, 60}));
    EXPECT_EQ(text->frame(), (Rect{20, 200, 280, 60}));
    EXPECT_EQ(shadow->textColor(), Color::black());
    EXPECT_EQ(text->textColor(), Color::white());
    for (Label* label : {shadow, text}) {
        EXPECT_EQ(label->text(), "Brush Size");
        EXPECT_EQ(label->fontSize(), 14);
        EXPECT_EQ(label->textAlignment(), TextAlignment::Center);
    }
    // The 30 passed here does not become the font size, which stays at 14.
    EXPECT_EQ(SliderViewController::newLabelWithPrimaryColor(Color::white(), Color::black(), 30, true)->fontSize(), 14);

    // A drag reports while the finger moves.
    const double now = RunLoop::main().now();
    // The thumb's rectangle is in the slider's coordinates; the drag has to begin on the thumb in
    // window coordinates.
    Point thumb = slider->convertRectToView(slider->thumbRect(), nullptr).center();
    window.handleTouches({{0, TouchPhase::Began, thumb}}, now);
    window.handleTouches({{0, TouchPhase::Moved, {thumb.x + 40, thumb.y}}}, now + 0.05);
    window.handleTouches({{0, TouchPhase::Moved, {thumb.x + 80, thumb.y}}}, now + 0.1);
    window.handleTouches({{0, TouchPhase::Ended, {thumb.x + 80, thumb.y}}}, now + 0.15);
    // At least one value for each of the two moves. The count is left open upwards, and an empty
    // list must stop here because front and back need an element.
    ASSERT_GE(screen->values.size(), 2u);
    EXPECT_GT(screen->values.front(), 0.5);
    EXPECT_GT(screen->values.back(), screen->values.front());
    RunLoop::main().reset();
}

}  // namespace
}  // namespace vl
