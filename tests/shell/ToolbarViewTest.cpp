// The table-based effect toolbar: its mode lists, row lengths, taps on its turned cells, its look.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Window.h"
#include "shell/EffectCell.h"
#include "shell/ToolbarView.h"
#include "support/ReferenceImage.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

using Names = std::vector<std::string>;

// The second argument stands for a tablet with a camera. It changes only mode 1, which gains
// SIMPLIFY at its end; modes 0 and 4 and the numbers outside 1 to 7 give empty lists.
TEST(ToolbarViewTest, ModeListsOnAPhoneAndOnATabletWithACamera) {
    const Names mode1 = {"INPUT", "PAINTERLY", "EDGES", "FLATED", "HALFTONE", "PIXELS", "HATCHES", "SKETCH"};
    Names mode1Tablet = mode1;
    mode1Tablet.push_back("SIMPLIFY");
    const Names mode2 = {"INPUT", "LOMO", "TINT", "COLORS", "COLORS II", "COLORS III", "TEXTURES", "BORDERS"};
    const Names mode3 = {"INPUT", "ENHANCE", "PASTEL", "MATCH", "BLEACH", "B&W", "BW&C", "DUOTONE", "TRITONE"};
    const Names mode5 = {"INPUT", "ENHANCER", "VIBRANCE", "SATURATE", "EXPOSURE", "TINTER", "CHANNELS", "RECOLOR"};
    const Names mode6 = {"INPUT", "VIGNETTE", "GRAIN", "LIGHT", "BLUR", "DENOISE", "SHARPEN", "TILES", "MULTI", "GRADIENT"};
    const Names mode7 = {"INPUT", "WAVES", "ESCHER", "DEFORMS", "WARP", "FLIP", "STRAIGHT"};
    const struct {
        int mode;
        Names phone, tablet;
    } cases[] = {
        {0, {}, {}},       {1, mode1, mode1Tablet}, {2, mode2, mode2}, {3, mode3, mode3}, {4, {}, {}},
        {5, mode5, mode5}, {6, mode6, mode6},       {7, mode7, mode7}, {8, {}, {}},       {-1, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolbarView::namesForMode(c.mode, false), c.phone) << "mode " << c.mode;
        EXPECT_EQ(ToolbarView::namesForMode(c.mode, true), c.tablet) << "mode " << c.mode;
    }
}

// Records the names handed over.
struct Chooser : ToolbarViewDelegate {
    void setDetailItem(const std::string& name) override { chosen.push_back(name); }
    Names chosen;
};

// Puts a toolbar into a window with a chosen machine name and a clock that the test moves by hand.
// The window and the recording delegate are members, so each test starts with fresh ones, while
// Settings, the run loop and the environment belong to the process and are put back in TearDown.
class ToolbarViewScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = fs::temp_directory_path() / ("vl-toolbar-" + std::to_string(::getpid()));
        fs::remove_all(config);
        fs::create_directories(config / "vistelune");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // Needs the folder and the variable from the lines above, since it writes the file and
        // reloads Settings at once.
        setMachine("iPhone4,1");
        // Time now moves only through advance(), so animations finish without real waiting and
        // touch times are the same on every run.
        RunLoop::main().useVirtualClock(true);
    }
    void TearDown() override {
        // Comes before the reset, because the cancelled touches are stamped with the run loop's
        // current time.
        window.cancelAllTouches(RunLoop::main().now());
        RunLoop::main().reset();
        unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(config);
        // Last, when both the variable and the file are gone, so that the machine name set here
        // doesn't stay loaded for later tests.
        Settings::reload();
    }
    void setMachine(const std::string& machine) {
        std::ofstream(config / "vistelune" / "settings.json") << "{\"machine\": \"" << machine << "\"}";
        Settings::reload();
    }
    // A shown toolbar of a mode in the window, its animation over.
    std::shared_ptr<ToolbarView> shownToolbar(int mode) {
        auto toolbar = ToolbarView::create({0, 0, 1280, 45});
        toolbar->setDelegate(&chooser);
        window.addSubview(toolbar);
        toolbar->setMode(mode);
        toolbar->show();
        // A tenth of a second beyond the animation's length, so the strip has reached its final
        // place before the layout and any touches.
        RunLoop::main().advance(ToolbarView::kDuration + 0.1);
        window.layoutIfNeeded();
        return toolbar;
    }
    // Where each row of the toolbar starts along the strip: 4 points in, then one row length after another.
    static std::vector<double> rowStarts(ToolbarView& toolbar) {
        // The result has one entry more than there are rows, the last being the end of the final
        // row. Rows of 50 and 60 points give 4, 54 and 114, so the middle of row 1 is (54 + 114) /
        // 2 = 84.
        std::vector<double> starts{4};
        for (int i = 0; i < static_cast<int>(toolbar.listOfEffects().size()); ++i)
            starts.push_back(starts.back() + toolbar.tableViewHeightForRowAtIndexPath(toolbar.tableView(), IndexPath::forRow(i)));
        return starts;
    }
    // Presses and lifts one finger at a window point. A second passes before each press, which
    // keeps successive taps apart, and 0.05 seconds between press and lift. The pending work is
    // run at the end, so callers can check the result straight away.
    void tap(Point p) {
        RunLoop::main().advance(1);
        window.handleTouches({{0, TouchPhase::Began, p}}, RunLoop::main().now());
        RunLoop::main().advance(0.05);
        window.handleTouches({{0, TouchPhase::Ended, p}}, RunLoop::main().now());
        RunLoop::main().runPending();
    }

    fs::path config;
    Window window;
    Chooser chooser;
};

// Setting a mode selects row 0 for show only: the delegate hears of taps, not of this selection.
// An empty mode must also drop the selection, since there is no row left for it to point to.
TEST_F(ToolbarViewScreenTest, SetModeFillsTheTableAndSelectsItsFirstNameWithoutHandingItOver) {
    // A tablet without a camera (this machine has none) is a phone here.
    for (const char* machine : {"iPhone4,1", "iPad2,1"}) {
        SCOPED_TRACE(machine);
        setMachine(machine);
        auto toolbar = ToolbarView::create({0, 0, 1280, 45});
        toolbar->setDelegate(&chooser);
        TableView* table = toolbar->tableView();
        EXPECT_EQ(table->numberOfRowsInSection(0), 0);  // created empty

        toolbar->setMode(1);
        EXPECT_EQ(toolbar->getModeList(), 1);
        ASSERT_EQ(table->numberOfRowsInSection(0), 8);
        EXPECT_EQ(toolbar->listOfEffects().back(), "SKETCH");
        EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(0));

        // Both follow a filled table, so the old rows and the old selection have to be cleared and
        // not merely be absent from the start.
        for (int empty : {4, 0}) {
            toolbar->setMode(empty);
            EXPECT_EQ(toolbar->getModeList(), empty);
            EXPECT_EQ(table->numberOfRowsInSection(0), 0);
            EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
        }
    }
    // One mode for every toolbar.
    auto first = ToolbarView::create({0, 0, 1280, 45});
    auto second = ToolbarView::create({0, 0, 1280, 45});
    // Only the first toolbar is told, yet the second one reports the mode, because the number is
    // shared between instances.
    first->setMode(3);
    EXPECT_EQ(second->getModeList(), 3);
    EXPECT_TRUE(chooser.chosen.empty());
}

TEST_F(ToolbarViewScreenTest, RowsAreTheirNamesLengthPlusThirtyAndWrappedNamesStayWithin135) {
    auto toolbar = shownToolbar(2);
    TableView* table = toolbar->tableView();
    // Measured with the cell's own font, so the expected lengths follow the font in use and aren't
    // fixed numbers.
    const double colorsIII = FontCache::measure(EffectCell::kTitleFont, EffectCell::kTitleSize, "COLORS III").width;
    EXPECT_DOUBLE_EQ(toolbar->tableViewHeightForRowAtIndexPath(table, IndexPath::forRow(5)), colorsIII + 30);

    // The cell's two labels are as long as its row, the black one 0.9 right and 1.1 down of the white.
    auto* cell = dynamic_cast<EffectCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(5)));
    ASSERT_NE(cell, nullptr);
    // The frames of the labels are checked below, so the pending layout has to run first.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->titleLabel()->text(), "COLORS III");
    EXPECT_EQ(cell->bounds().size, (Size{colorsIII + 30, 45}));
    EXPECT_EQ(cell->titleLabel()->frame(), (Rect{0, 1.6, colorsIII + 30, 41}));
    EXPECT_EQ(cell->urlLabel()->frame(), (Rect{0.9, 2.7, colorsIII + 30, 41}));

    // Wider than 105 points: wrapped at the space, or between letters for one long word; the first line fits.
    const double twice = EffectCell::titleWidth("COLORS III COLORS III");
    // The text breaks at its middle space into two equal lines, so its width is that of one
    // "COLORS III".
    EXPECT_DOUBLE_EQ(twice, colorsIII);
    const Size long_ = sizeOfWrappedText(EffectCell::kTitleFont, EffectCell::kTitleSize, "WWWWWWWWWWWWWWW", {105, 41});
    const double w = FontCache::measure(EffectCell::kTitleFont, EffectCell::kTitleSize, "W").width;
    EXPECT_LE(long_.width + 30, 135);
    // A line breaks only when the next letter no longer fits, so less than one letter's width
    // stays free. With a W of 19 points, five make 95, which is above 105 - 19 = 86, and a sixth
    // would reach 114.
    EXPECT_GT(long_.width, 105 - w);
    EXPECT_LE(long_.height, 41);
}

TEST_F(ToolbarViewScreenTest, ATapOnATurnedCellHandsOverTheNameUnderTheFinger) {
    auto toolbar = shownToolbar(2);
    const std::vector<double> starts = rowStarts(*toolbar);
    // The first three names lie within the 320-point screen.
    for (int row : {2, 0, 1}) {
        tap({(starts[row] + starts[row + 1]) / 2, 22});
        EXPECT_EQ(chooser.chosen.back(), toolbar->listOfEffects()[row]);
        EXPECT_EQ(toolbar->tableView()->indexPathForSelectedRow(), IndexPath::forRow(row));
    }
    // Exactly one name per tap; the checks of back() alone would miss a name handed over twice.
    EXPECT_EQ(chooser.chosen.size(), 3u);
    // Hidden, the strip takes no touches.
    toolbar->hide();
    RunLoop::main().advance(ToolbarView::kDuration + 0.1);
    // The same point that chose row 1 while the strip was shown.
    tap({(starts[1] + starts[2]) / 2, 22});
    EXPECT_EQ(chooser.chosen.size(), 3u);
}

// The clock isn't advanced here: frame, alpha and visibility must have their final values as soon
// as show() or hide() returns, whatever the animation still draws. The frame given at creation is
// replaced by kShownFrame and isn't restored on hiding, which leaves a strip of height 0.
TEST_F(ToolbarViewScreenTest, ShowAndHideSlideTheStripInAndOut) {
    auto toolbar = ToolbarView::create({0, 300, 320, 45});
    EXPECT_EQ(toolbar->alpha(), 0);
    EXPECT_FALSE(toolbar->isVisible());
    toolbar->show();
    EXPECT_EQ(toolbar->frame(), ToolbarView::kShownFrame);
    EXPECT_EQ(toolbar->alpha(), ToolbarView::kShownAlpha);
    EXPECT_TRUE(toolbar->isVisible());
    toolbar->hide();
    EXPECT_EQ(toolbar->frame(), (Rect{0, 0, 1280, 0}));
    EXPECT_EQ(toolbar->alpha(), 0);
    EXPECT_FALSE(toolbar->isVisible());
}

// The shown strip drawn without any turn: the bar, then per row the selected look (row 0) and the two labels.
ViewPtr unturnedTwin(ToolbarView& toolbar) {
    auto strip = std::make_shared<View>(Rect{0, 0, 1280, 45});
    strip->setAlpha(ToolbarView::kShownAlpha);
    auto bar = std::make_shared<ImageView>(StretchableImage(ImageCache::uiImage("bar45.png")));
    bar->setFrame({0, 0, 1280, 45});
    strip->addSubview(bar);
    // The same 4-point start and the same name width plus 30 per row as in the toolbar; a
    // difference here would shift every later row and fail the pixel comparison.
    double x = 4;
    for (size_t i = 0; i < toolbar.listOfEffects().size(); ++i) {
        const std::string& name = toolbar.listOfEffects()[i];
        const double length = EffectCell::titleWidth(name) + 30;
        auto row = std::make_shared<View>(Rect{x, 0, length, 45});
        // setMode selects the first row, so only that one gets the selected background, and it is
        // added before the labels to lie beneath them.
        if (i == 0) {
            auto selected = ImageView::create(ImageCache::uiImage("cell45b.png"));
            selected->setFrame({0, 0, length, 45});
            row->addSubview(selected);
        }
        const struct {
            Rect frame;
            Color color;
        } labels[] = {{{0.9, 2.7, length, 41}, Color::black()}, {{0, 1.6, length, 41}, Color::white()}};
        // Black is added first, so the white label is drawn over it and the black one shows as its
        // shadow.
        for (const auto& l : labels) {
            auto label = EffectCell::newLabelWithPrimaryColor(l.color, l.color, 19, false);
            label->setTextAlignment(TextAlignment::Center);
            label->setText(name);
            label->setFrame(l.frame);
            row->addSubview(label);
        }
        strip->addSubview(row);
        x += length;
    }
    return strip;
}

TEST_F(ToolbarViewScreenTest, AShownToolbarShowsItsNamesUprightFromLeftToRight) {
    Window strip({480, 45}, 2);
    auto toolbar = ToolbarView::create({0, 0, 1280, 45});
    strip.addSubview(toolbar);
    toolbar->setMode(2);
    toolbar->show();
    RunLoop::main().advance(ToolbarView::kDuration + 0.1);
    ImagePtr shot = strip.snapshot();
    ASSERT_NE(shot, nullptr);

    Window twinWindow({480, 45}, 2);
    // Built after setMode, since the twin takes its names from the toolbar's current list. Its
    // window has the same size and scale arguments as the first, which the byte-by-byte comparison
    // relies on.
    twinWindow.addSubview(unturnedTwin(*toolbar));
    ImagePtr twin = twinWindow.snapshot();
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(shot->pixels().size(), twin->pixels().size());
    int worst = 0;
    // The bytes are widened to int before the subtraction, so a negative difference is kept and
    // std::abs gives its true size. The limit of 2 out of 255 leaves room for rounding in the
    // turned drawing.
    for (size_t i = 0; i < shot->pixels().size(); ++i) worst = std::max(worst, std::abs(shot->pixels()[i] - twin->pixels()[i]));
    EXPECT_LE(worst, 2);

    // The twin uses the same labels and images as the toolbar, so a change in those would alter
    // both pictures alike; the stored image catches it.
    test::expectMatchesReference(shot, "toolbar-view.png");
}

}  // namespace
}  // namespace vl
