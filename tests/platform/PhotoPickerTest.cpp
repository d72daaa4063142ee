#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <png.h>

#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/base/WorkerThread.h"
#include "platform/front/RunApplication.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/JPEGEncoder.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/ThumbnailDecoder.h"
#include "platform/services/Camera.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/services/PhotoPickerGridView.h"
#include "platform/services/PhotoPickerRowCell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "support/GeneratedImages.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

const std::string kFixtures = VISTELUNE_FIXTURES_DIR;

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::string s;
    EXPECT_TRUE(paths::readFile(path, s)) << path;
    return {s.begin(), s.end()};
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A JPEG with an EXIF orientation segment right after its start marker.
std::vector<uint8_t> withExifOrientation(std::vector<uint8_t> jpeg, uint8_t orientation) {
    const uint8_t app1[] = {0xFF, 0xE1, 0x00, 34, 'E', 'x', 'i', 'f', 0, 0,  // segment, length 34
                            'I', 'I', 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00,      // little-endian TIFF, IFD at 8
                            0x01, 0x00,                                         // one entry
                            0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00,   // orientation, SHORT, count 1
                            orientation, 0x00, 0x00, 0x00,                      // its value
                            0x00, 0x00, 0x00, 0x00};                            // no next IFD
    jpeg.insert(jpeg.begin() + 2, std::begin(app1), std::end(app1));
    return jpeg;
}

// The mean colour of a square of an image.
std::array<double, 3> meanColour(const Image& img, int x0, int y0, int side) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            for (int c = 0; c < 3; ++c) sum[size_t(c)] += img.pixel(x, y)[c];
    for (auto& s : sum) s /= double(side) * side;
    return sum;
}

class Recorder : public PhotoPickerControllerDelegate {
public:
    void imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController*, const PhotoPickerInfo& info) override {
        picked.push_back(info);
    }
    void imagePickerControllerDidCancel(PhotoPickerController*) override { ++cancels; }
    std::vector<PhotoPickerInfo> picked;
    int cancels = 0;
};

// A home of its own: a photo library holding real photos and broken files, and a config folder.
class PhotoPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("vl-picker-" + std::to_string(::getpid()));
        fs::remove_all(home);
        library = home / "Pictures";
        fs::create_directories(library);
        fs::create_directories(home / "config" / "vistelune");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_PICTURES_DIR", library.c_str(), 1);
        Settings::reload();
        RunLoop::main().reset();
    }
    void TearDown() override {
        RunLoop::main().reset();
        fs::remove_all(home);
        Settings::reload();
    }

    void setSetting(const std::string& json) {
        std::ofstream(home / "config" / "vistelune" / "settings.json") << json;
        Settings::reload();
    }

    // coffee.jpg (turned by its EXIF tag), chelsea.jpg, and files that are no readable photo.
    void fillLibrary() {
        ImagePtr coffee = ImageDecoder::decodeFile(kFixtures + "/coffee.png");
        ASSERT_NE(coffee, nullptr);
        writeBytes(library / "coffee.jpg", withExifOrientation(JPEGEncoder::encode(*coffee, 0.9), 6));
        fs::copy_file(kFixtures + "/chelsea.jpg", library / "chelsea.jpg");
        std::vector<uint8_t> chelsea = bytesOf(kFixtures + "/chelsea.jpg");
        writeBytes(library / "cut.jpg", {chelsea.begin(), chelsea.begin() + long(chelsea.size() / 2)});
        fs::copy_file(kFixtures + "/huge-dimensions.png", library / "huge.png");
        writeBytes(library / "empty.jpg", {});
        std::ofstream(library / "notes.jpg") << "not a photo at all";
        std::ofstream(library / ".hidden.jpg") << "x";
        fs::create_directories(library / "folder.jpg");
    }

    // Presents a picker over a root controller in a window, not animated.
    std::shared_ptr<PhotoPickerController> present(PhotoPickerSourceType type) {
        window = std::make_shared<Window>();
        root = std::make_shared<ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        auto picker = std::make_shared<PhotoPickerController>();
        picker->setDelegate(&recorder);
        picker->setSourceType(type);
        root->presentModalViewController(picker, false);
        window->layoutIfNeeded();
        return picker;
    }

    // Lays the grid out, then lets the workers finish and their results arrive.
    static void settle(PhotoPickerGridView& grid) {
        for (int i = 0; i < 100; ++i) {
            grid.layoutIfNeeded();
            ASSERT_TRUE(WorkerThread::waitForAll(120));  // generous: sanitized builds on a busy machine decode slowly
            RunLoop::main().runPending();
            grid.layoutIfNeeded();
            if (grid.loader().outstanding() == 0 && WorkerThread::outstanding() == 0) return;
        }
        FAIL() << "thumbnails never finished";
    }

    static std::vector<PhotoPickerThumbnailView*> shownThumbnails(PhotoPickerGridView& grid) {
        std::vector<PhotoPickerThumbnailView*> views;
        for (TableViewCell* cell : grid.visibleCells())
            for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c) {
                auto* t = static_cast<PhotoPickerRowCell*>(cell)->thumbnailAt(c);
                if (!t->isHidden()) views.push_back(t);
            }
        return views;
    }

    std::vector<const AlertView*> alerts() const {
        std::vector<const AlertView*> found;
        for (auto& v : window->overlays())
            if (auto* a = dynamic_cast<const AlertView*>(v.get()); a && a->isVisible()) found.push_back(a);
        return found;
    }

    fs::path home, library;
    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> root;
    Recorder recorder;
};

// A reduced-size thumbnail shows the same picture as the full decode cut to its centred square.
TEST_F(PhotoPickerTest, ThumbnailMatchesTheFullPhotoUprightAndSquare) {
    ImagePtr coffee = ImageDecoder::decodeFile(kFixtures + "/coffee.png");
    ASSERT_NE(coffee, nullptr);
    // 2400 x 1600 so that the JPEG decode really runs at a reduced scale.
    ImagePtr big = resizeImage(*coffee, 2400, 1600);
    ASSERT_NE(big, nullptr);
    std::vector<uint8_t> jpeg = withExifOrientation(JPEGEncoder::encode(*big, 0.95), 6);

    ImagePtr thumb = ThumbnailDecoder::decodeData(jpeg.data(), jpeg.size(), 150);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->pixelWidth(), 150);
    EXPECT_EQ(thumb->pixelHeight(), 150);
    EXPECT_EQ(thumb->orientation(), ImageOrientation::Up);

    // Reference on the CPU: the full photo turned upright (1600 x 2400), its centred 1600 square, scaled down.
    ImagePtr full = ImageDecoder::decodeData(jpeg.data(), jpeg.size());
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->orientation(), ImageOrientation::Right);
    ImagePtr upright = applyOrientation(*full);
    ASSERT_EQ(upright->pixelWidth(), 1600);
    std::vector<uint8_t> square(size_t(1600) * 1600 * 4);
    for (int y = 0; y < 1600; ++y)
        std::copy_n(upright->pixel(0, 400 + y), 1600 * 4, square.data() + size_t(y) * 1600 * 4);
    ImagePtr reference = resizeImage(*Image::create(1600, 1600, std::move(square)), 150, 150);
    ASSERT_NE(reference, nullptr);
    for (int by = 0; by < 150; by += 30)
        for (int bx = 0; bx < 150; bx += 30) {
            auto got = meanColour(*thumb, bx, by, 30), want = meanColour(*reference, bx, by, 30);
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[size_t(c)], want[size_t(c)], 4.0) << bx << "," << by;
        }
}

TEST_F(PhotoPickerTest, ThumbnailOfABrokenFileIsNullAndSaysWhy) {
    fillLibrary();
    // A file far larger than any photo (sparse, so it costs no disk) is refused before it is read.
    std::ofstream(library / "vast.jpg").put('\xff');
    std::filesystem::resize_file(library / "vast.jpg", 600ull * 1024 * 1024);
    for (const char* name : {"cut.jpg", "huge.png", "empty.jpg", "notes.jpg", "missing.jpg", "vast.jpg"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ThumbnailDecoder::decodeFile((library / name).string(), 150), nullptr) << name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
}

TEST_F(PhotoPickerTest, GridShowsReadablePhotosNamedByFileAndSkipsTheRest) {
    fillLibrary();
    fs::create_directories(library / "Vistelune");  // the photo album shows after the library's own photos
    fs::copy_file(kFixtures + "/chelsea.jpg", library / "Vistelune" / "saved.jpg");
    ASSERT_TRUE(PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType::PhotoLibrary));
    auto picker = present(PhotoPickerSourceType::PhotoLibrary);
    PhotoPickerGridView* grid = picker->gridView();
    ASSERT_NE(grid, nullptr);
    settle(*grid);

    std::vector<std::string> names;
    for (auto* t : shownThumbnails(*grid)) {
        names.push_back(t->name());
        EXPECT_NE(t->thumbnail(), nullptr) << t->name();
        EXPECT_EQ(window->viewWithName(t->name()), t);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"chelsea.jpg", "coffee.jpg", "saved.jpg"}));
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(recorder.picked.empty());
}

// Handed over undecoded, at its upright size: the receiver decodes it at the size it needs.
TEST_F(PhotoPickerTest, PickHandsOverThePhotoUprightAndUndecoded) {
    fillLibrary();
    auto picker = present(PhotoPickerSourceType::PhotoLibrary);
    settle(*picker->gridView());
    auto* coffee = static_cast<Control*>(window->viewWithName("coffee.jpg"));
    ASSERT_NE(coffee, nullptr);
    coffee->sendActionsForControlEvent(ControlEvent::TouchUpInside);

    ASSERT_EQ(recorder.picked.size(), 1u);
    const PhotoPickerInfo& info = recorder.picked[0];
    ASSERT_NE(info.originalPhoto, nullptr);
    EXPECT_EQ(info.originalPhoto->width(), 400);  // stored 600 x 400, turned by its EXIF tag
    EXPECT_EQ(info.originalPhoto->height(), 600);
    EXPECT_EQ(info.sourcePath, (library / "coffee.jpg").string());
    ImagePtr whole = info.originalPhoto->decodeAtLeast(0, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->pixelWidth(), 400);
    EXPECT_EQ(whole->orientation(), ImageOrientation::Up);

    auto* cancel = static_cast<Control*>(window->viewWithName("Cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(recorder.cancels, 1);
}

// The file changed after the grid was shown: the pick alerts and the picker stays, nothing is handed over.
TEST_F(PhotoPickerTest, PhotoThatIsNoLongerAPhotoOnPickGivesAnAlert) {
    fillLibrary();
    auto picker = present(PhotoPickerSourceType::PhotoLibrary);
    settle(*picker->gridView());
    std::ofstream(library / "chelsea.jpg") << "not a photo any more";

    testing::internal::CaptureStderr();
    static_cast<Control*>(window->viewWithName("chelsea.jpg"))->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("chelsea.jpg"), std::string::npos) << err;
    EXPECT_TRUE(recorder.picked.empty());
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->message(), PhotoPickerController::kPhotoUnreadable);
    EXPECT_EQ(root->modalViewController(), picker.get());
}

TEST_F(PhotoPickerTest, CameraMissingGivesCameraIsNotAvailable) {
    setSetting(R"({"cameraDevice": "/nonexistent/video0"})");
    EXPECT_FALSE(PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType::Camera));
    EXPECT_EQ(Camera::firstCaptureDevice(), "");
    // A file that only has a camera's name is no camera.
    fs::create_directories(home / "dev");
    std::ofstream(home / "dev" / "video0") << "x";
    EXPECT_TRUE(Camera::captureDevicesIn((home / "dev").string()).empty());

    testing::internal::CaptureStderr();
    auto picker = present(PhotoPickerSourceType::Camera);
    testing::internal::GetCapturedStderr();
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->message(), "Camera is not available");
    EXPECT_EQ(shown[0]->title(), "");
    ASSERT_EQ(shown[0]->numberOfButtons(), 1);
    EXPECT_EQ(shown[0]->buttonTitleAtIndex(0), "Cancel");
    shown[0]->buttonAtIndex(0)->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(recorder.cancels, 1);  // nothing to pick from
    EXPECT_TRUE(recorder.picked.empty());
}

TEST_F(PhotoPickerTest, LibraryWithoutItsFolderIsNotAvailable) {
    fs::remove_all(library);
    EXPECT_FALSE(PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType::PhotoLibrary));
}

// Subfolders too, each after its folder's own photos; not hidden ones, not too deep, and no link out.
TEST_F(PhotoPickerTest, LibraryListsSubfoldersButNothingHiddenTooDeepOrOutside) {
    const fs::path photo = kFixtures + "/chelsea.jpg";
    auto place = [&](const fs::path& relative) {
        fs::create_directories((library / relative).parent_path());
        fs::copy_file(photo, library / relative);
    };
    place("top.jpg");
    place("Holiday/beach.jpg");
    place("Holiday/Day 2/dune.jpg");
    place("Archive/old.jpg");
    place(".thumbnails/hidden.jpg");
    place("a/b/c/d/four-deep.jpg");
    place("a/b/c/d/e/five-deep.jpg");
    place("Vistelune/saved.jpg");  // the album, last
    const fs::path outside = home / "Elsewhere";
    fs::create_directories(outside);
    fs::copy_file(photo, outside / "private.jpg");
    fs::create_directory_symlink(outside, library / "Linked out");
    fs::create_symlink(outside / "private.jpg", library / "link-out.jpg");
    fs::create_directory_symlink(library / "Holiday", library / "Loop");  // inside, but listed already
    fs::create_directory_symlink(library, library / "Holiday" / "Up");

    std::vector<std::string> paths;
    for (const PhotoPickerEntry& e : PhotoPickerLibrary::photos())
        paths.push_back(fs::path(e.path).lexically_relative(library).string());
    EXPECT_EQ(paths, (std::vector<std::string>{"top.jpg", "Archive/old.jpg", "Holiday/beach.jpg",
                                               "Holiday/Day 2/dune.jpg", "a/b/c/d/four-deep.jpg",
                                               "Vistelune/saved.jpg"}));
}

// Eight PNGs of 10000 x 10000 pixels (a few hundred kilobytes each, 400 MB each decoded whole) in the library:
// the grid shows them all while the process stays within a few hundred megabytes.
TEST_F(PhotoPickerTest, LibraryOfLargePNGsStaysWithinAFewHundredMegabytes) {
    const int side = 10000;
    const fs::path first = library / "large-0.png";
    ASSERT_TRUE(test::writePNG(first.string(), side, side, {PNG_COLOR_TYPE_RGB}, [&](int y, uint8_t* rgba) {
        for (int x = 0; x < side; ++x) {
            rgba[x * 4] = uint8_t(x < side / 2 ? 230 : 30);
            rgba[x * 4 + 1] = uint8_t(y < side / 2 ? 180 : 60);
            rgba[x * 4 + 2] = 100;
        }
    }));
    for (int i = 1; i < 8; ++i) fs::copy_file(first, library / ("large-" + std::to_string(i) + ".png"));
    test::resetPeakResident();
    const size_t before = test::peakResidentBytes();

    auto picker = present(PhotoPickerSourceType::PhotoLibrary);
    settle(*picker->gridView());
    auto shown = shownThumbnails(*picker->gridView());
    ASSERT_EQ(shown.size(), 8u);
    for (auto* t : shown) {
        ASSERT_NE(t->thumbnail(), nullptr) << t->name();
        // The four quarters of the photo, scaled down.
        const Image& thumb = *t->thumbnail();
        EXPECT_NEAR(thumb.pixel(10, 10)[0], 230, 2);
        EXPECT_NEAR(thumb.pixel(140, 140)[1], 60, 2);
    }
    const size_t peak = test::peakResidentBytes();
    EXPECT_LT(peak, before + (300u << 20)) << "peak " << (peak >> 20) << " MiB, before " << (before >> 20) << " MiB";
}

// A script through the headless front finds a thumbnail by its file name and taps it.
struct ScriptedPick {
    std::string picked;
};
ScriptedPick scripted;

class PickerApp : public ApplicationDelegate, public PhotoPickerControllerDelegate {
public:
    bool didFinishLaunching(Application& app) override {
        root_ = std::make_shared<ViewController>();
        app.window()->setRootViewController(root_);
        app.window()->makeKeyAndVisible();
        auto picker = std::make_shared<PhotoPickerController>();
        picker->setDelegate(this);
        root_->presentModalViewController(picker, true);
        return true;
    }
    void imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                            const PhotoPickerInfo& info) override {
        scripted.picked = fs::path(info.sourcePath).filename().string();
        picker->dismissModalViewController(false);
    }
    void imagePickerControllerDidCancel(PhotoPickerController*) override {}

private:
    std::shared_ptr<ViewController> root_;
};

TEST_F(PhotoPickerTest, HeadlessScriptTapsAThumbnailByFileName) {
    fillLibrary();
    scripted = {};
    fs::path script = home / "pick.txt";
    std::ofstream(script) << "wait 0.5\nexpect-visible @chelsea.jpg\ntap @coffee.jpg\nexpect-hidden @chelsea.jpg\n";
    std::string a0 = "vistelune", a1 = "--headless", a2 = script.string();
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    EXPECT_EQ(runApplication(3, argv, [] { return std::make_unique<PickerApp>(); }), 0);
    EXPECT_EQ(scripted.picked, "coffee.jpg");
}

}  // namespace
}  // namespace vl
