#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "shell/ProjectSizeView.h"
#include "support/GeneratedImages.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

const char* const kLarge = "iPhone4,1";  // the "iPhone 4S"
const char* const kOther = "iPhone3,1";

// R follows x and G follows y across the whole picture, so any stretch, flip or shift shows up.
ImagePtr gradient(int w, int h, ImageOrientation o = ImageOrientation::Up) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px.data() + (size_t(y) * w + x) * 4;
            p[0] = uint8_t(std::lround(255.0 * x / (w - 1)));
            p[1] = uint8_t(std::lround(255.0 * y / (h - 1)));
            p[2] = 128;
            p[3] = 255;
        }
    return Image::create(w, h, std::move(px), 1.0, o);
}

double blockMean(const Image& img, int x0, int y0, int w, int h, int c) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) sum += img.pixel(x, y)[c];
    return sum / (double(w) * h);
}

class Owner : public ProjectSizeViewDelegate {
public:
    void psSet() override {
        ++calls;
        ASSERT_NE(chooser, nullptr);
        resized = chooser->getResizedImage();
        // What the main screen does: take the chooser off the screen and let go of it.
        chooser->removeFromSuperview();
        if (dropChooser) chooser.reset();
    }
    std::shared_ptr<ProjectSizeView> chooser;
    ImagePtr resized;
    int calls = 0;
    bool dropChooser = false;
};

class ProjectSizeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = fs::temp_directory_path() / ("vl-size-" + std::to_string(::getpid()));
        fs::remove_all(config);
        fs::create_directories(config / "vistelune");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        RunLoop::main().reset();
        window = std::make_shared<Window>();
        screen = std::make_shared<View>(Rect{0, 0, 320, 480});
        window->addSubview(screen);
    }
    void TearDown() override {
        RunLoop::main().reset();
        fs::remove_all(config);
        Settings::reload();
    }
    void useMachine(const std::string& machine) {
        std::ofstream(config / "vistelune" / "settings.json") << R"({"machine": ")" << machine << R"("})";
        Settings::reload();
    }
    // The chooser as the main screen shows it: over its whole view and 20 points more.
    void show(ImagePtr photo) { show(Photo::fromImage(std::move(photo), "photo")); }
    void show(PhotoPtr photo) {
        owner.chooser = ProjectSizeView::create(photo, &owner, {0, 0, 320, 500});
        ASSERT_NE(owner.chooser, nullptr);
        screen->addSubview(owner.chooser);
    }
    void choose(int index) {
        ActionSheet* sheet = owner.chooser->actionSheet();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->isVisible());
        sheet->buttonAtIndex(index)->sendActionsForControlEvent(ControlEvent::TouchUpInside);
        RunLoop::main().runPending();
    }

    fs::path config;
    std::shared_ptr<Window> window;
    std::shared_ptr<View> screen;
    Owner owner;
};

TEST_F(ProjectSizeViewTest, SizeTableOnBothModels) {
    struct Case {
        const char* machine;
        std::vector<std::string> titles;
        std::vector<int> sides;
    } cases[] = {
        {kLarge, {"Large 2048", "Large 1024", "Medium 800"}, {2048, 1024, 800}},
        {kOther, {"Large 1024", "Medium 800", "Medium 640"}, {1024, 800, 640}},
        {"iPhone5,1", {"Large 1024", "Medium 800", "Medium 640"}, {1024, 800, 640}},  // unknown: not a 4S
    };
    for (const Case& c : cases) {
        useMachine(c.machine);
        for (int i = 0; i < 3; ++i) {
            owner = {};
            show(gradient(300, 200));
            ActionSheet* sheet = owner.chooser->actionSheet();
            ASSERT_NE(sheet, nullptr);
            // Three sizes and no way to close the sheet without one of them.
            ASSERT_EQ(sheet->numberOfButtons(), 3) << c.machine;
            EXPECT_EQ(sheet->title(), "");
            EXPECT_EQ(sheet->buttonTitleAtIndex(i), c.titles[size_t(i)]) << c.machine;
            choose(i);
            ASSERT_EQ(owner.calls, 1);
            EXPECT_EQ(owner.resized->pixelWidth(), c.sides[size_t(i)]) << c.machine << " " << i;
            EXPECT_EQ(owner.chooser->actionSheet(), nullptr);  // released once the sheet closed
            EXPECT_TRUE(window->overlays().empty());
        }
    }
}

// Aspect fit into n x n, enlarging too, sides rounded up; the picture keeps its place (no stretch or flip).
TEST_F(ProjectSizeViewTest, ResizeFitsTheSquareAndKeepsThePicture) {
    struct Case {
        const char* machine;
        int w, h, index, wantW, wantH;
    } cases[] = {
        {kLarge, 3264, 2448, 0, 2048, 1536},
        {kOther, 3264, 2448, 2, 640, 480},
        {kOther, 600, 400, 0, 1024, 683},  // 682.67 rounded up
        {kLarge, 400, 600, 1, 683, 1024},
        {kOther, 500, 500, 1, 800, 800},
    };
    for (const Case& c : cases) {
        useMachine(c.machine);
        owner = {};
        ImagePtr photo = gradient(c.w, c.h);
        show(photo);
        // Until a size is chosen: the photo as decoded for the sizes on offer, holding at least the largest.
        ImagePtr decoded = owner.chooser->getResizedImage();
        const Size largest = ProjectSizeView::fittedSize(c.w, c.h, ProjectSizeView::sizeForIndex(0));
        EXPECT_GE(decoded->pixelWidth(), std::min(double(c.w), largest.width));
        EXPECT_GE(decoded->pixelHeight(), std::min(double(c.h), largest.height));
        EXPECT_LE(decoded->pixelWidth(), c.w);
        // The preview draws the photo, or for a large one a copy of at least its shown pixels, of its shape.
        ImagePtr preview = owner.chooser->imageView()->image();
        const int shownWidth = int(c.w * std::min(600.0 / c.w, 800.0 / c.h));
        if (c.w >= 2 * shownWidth) {
            EXPECT_LE(preview->pixelWidth(), c.w / 2);
            EXPECT_GE(preview->pixelWidth(), shownWidth);
        } else {
            EXPECT_EQ(preview, decoded);
        }
        EXPECT_NEAR(double(preview->pixelWidth()) / preview->pixelHeight(), double(c.w) / c.h, 0.01);
        choose(c.index);
        ASSERT_EQ(owner.calls, 1);
        const Image& r = *owner.resized;
        EXPECT_EQ(r.pixelWidth(), c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(r.pixelHeight(), c.wantH) << c.w << "x" << c.h;
        EXPECT_EQ(r.scale(), 1.0);
        EXPECT_EQ(r.orientation(), ImageOrientation::Up);
        for (double fy : {0.1, 0.5, 0.9})
            for (double fx : {0.1, 0.5, 0.9}) {
                int x = int(fx * (r.pixelWidth() - 1)), y = int(fy * (r.pixelHeight() - 1));
                EXPECT_NEAR(r.pixel(x, y)[0], 255.0 * x / (r.pixelWidth() - 1), 3) << x << "," << y;
                EXPECT_NEAR(r.pixel(x, y)[1], 255.0 * y / (r.pixelHeight() - 1), 3) << x << "," << y;
            }
        EXPECT_EQ(owner.chooser->getResizedImage(), owner.resized);  // the preview shows the result
    }
}

TEST_F(ProjectSizeViewTest, RealPhotoIsEnlargedFaithfully) {
    useMachine(kOther);
    ImagePtr coffee = ImageDecoder::decodeFile(std::string(VISTELUNE_FIXTURES_DIR) + "/coffee.png");
    ASSERT_NE(coffee, nullptr);
    ASSERT_EQ(coffee->pixelWidth(), 600);
    show(coffee);
    choose(0);  // "Large 1024"
    ASSERT_NE(owner.resized, nullptr);
    ASSERT_EQ(owner.resized->pixelWidth(), 1024);
    ASSERT_EQ(owner.resized->pixelHeight(), 683);
    // Each 60 x 40 block of the photo has the colour of the same block of the enlarged one.
    const double k = 1024.0 / 600.0;
    for (int by = 0; by < 400; by += 80)
        for (int bx = 0; bx < 600; bx += 120)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(blockMean(*owner.resized, int(bx * k), int(by * k), int(60 * k), int(40 * k), c),
                            blockMean(*coffee, bx, by, 60, 40, c), 4)
                    << bx << "," << by;
}

// A JPEG file: decoded once, at the smallest scale that holds "Large 1024" (half of 2400 x 1600), and scaled
// to the same picture as the full decode scaled on the CPU.
TEST_F(ProjectSizeViewTest, AJPEGIsDecodedAtTheScaleTheSizesNeed) {
    useMachine(kOther);
    const fs::path path = config / "photo.jpg";
    const int w = 2400, h = 1600;
    ASSERT_TRUE(test::writeJPEG(path.string(), w, h, 92, [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x) {
            rgba[x * 4] = uint8_t(x * 255 / w);
            rgba[x * 4 + 1] = uint8_t(128 + 120 * std::sin(y / 25.0));
            rgba[x * 4 + 2] = uint8_t((x / 100 + y / 100) % 2 ? 220 : 40);
        }
    }));
    show(Photo::open(path.string()));
    EXPECT_EQ(owner.chooser->getResizedImage()->pixelWidth(), 1200);  // 3/8 would give 900
    EXPECT_EQ(owner.chooser->getResizedImage()->pixelHeight(), 800);
    choose(0);
    ASSERT_NE(owner.resized, nullptr);
    ASSERT_EQ(owner.resized->pixelWidth(), 1024);
    ASSERT_EQ(owner.resized->pixelHeight(), 683);
    ImagePtr full = ImageDecoder::decodeFile(path.string());
    ImagePtr reference = resizeImage(*full, 1024, 683);
    double sum = 0;
    for (size_t i = 0; i < reference->pixels().size(); ++i)
        sum += std::abs(int(reference->pixels()[i]) - int(owner.resized->pixels()[i]));
    EXPECT_LT(sum / double(reference->pixels().size()), 1.5);
}

// A camera photo whose flag turns it comes back upright: stored 400 x 300 with the left half red, shown
// turned a quarter clockwise, so upright it is 300 x 400 with red on top.
TEST_F(ProjectSizeViewTest, RotatedPhotoComesBackUpright) {
    useMachine(kOther);
    std::vector<uint8_t> px(400 * 300 * 4);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            uint8_t* p = px.data() + (size_t(y) * 400 + x) * 4;
            p[0] = x < 200 ? 255 : 0;
            p[2] = x < 200 ? 0 : 255;
            p[3] = 255;
        }
    show(Image::create(400, 300, std::move(px), 1.0, ImageOrientation::Right));
    // The preview shows it upright too.
    ImagePtr preview = owner.chooser->imageView()->image();
    EXPECT_EQ(preview->pixelWidth(), 300);
    EXPECT_EQ(preview->orientation(), ImageOrientation::Up);
    choose(0);
    const Image& r = *owner.resized;
    ASSERT_EQ(r.pixelWidth(), 768);
    ASSERT_EQ(r.pixelHeight(), 1024);
    EXPECT_EQ(r.orientation(), ImageOrientation::Up);
    EXPECT_GT(blockMean(r, 0, 0, 768, 400, 0), 250);
    EXPECT_LT(blockMean(r, 0, 0, 768, 400, 2), 5);
    EXPECT_GT(blockMean(r, 0, 624, 768, 400, 2), 250);
    EXPECT_LT(blockMean(r, 0, 624, 768, 400, 0), 5);
}

TEST_F(ProjectSizeViewTest, PreviewSheetAndTheDelegateCallOnce) {
    useMachine(kOther);
    ImagePtr photo = gradient(300, 200);
    owner.chooser = ProjectSizeView::create(Photo::fromImage(photo, "photo"), &owner, {0, 0, 320, 500});
    EXPECT_EQ(owner.chooser->actionSheet()->isVisible(), false);  // not on screen yet
    ImageView* preview = owner.chooser->imageView();
    EXPECT_EQ(preview->frame(), (Rect{10, 10, 300, 400}));
    EXPECT_EQ(preview->contentMode(), ContentMode::ScaleAspectFit);
    EXPECT_EQ(preview->image(), photo);
    screen->addSubview(owner.chooser);
    ASSERT_TRUE(owner.chooser->actionSheet()->isVisible());  // shown once the chooser is

    // Touches outside the sheet's buttons close nothing.
    window->handleTouches({{0, TouchPhase::Began, {160, 50}}}, 1);
    window->handleTouches({{0, TouchPhase::Ended, {160, 50}}}, 1.05);
    EXPECT_TRUE(owner.chooser->actionSheet()->isVisible());

    // An index outside the table does nothing.
    owner.chooser->actionSheetClickedButtonAtIndex(owner.chooser->actionSheet(), 3);
    owner.chooser->actionSheetClickedButtonAtIndex(owner.chooser->actionSheet(), -1);
    EXPECT_EQ(owner.calls, 0);
    EXPECT_EQ(owner.chooser->getResizedImage(), photo);

    // The owner drops the chooser inside psSet; the sheet still calls it back safely afterwards.
    std::weak_ptr<ProjectSizeView> weak = owner.chooser;
    owner.dropChooser = true;
    owner.chooser->actionSheet()->buttonAtIndex(2)->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(owner.calls, 1);
    ASSERT_NE(owner.resized, nullptr);
    EXPECT_EQ(owner.resized->pixelWidth(), 640);
    EXPECT_EQ(owner.resized->pixelHeight(), 427);
    EXPECT_TRUE(window->overlays().empty());
    RunLoop::main().runPending();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace vl
