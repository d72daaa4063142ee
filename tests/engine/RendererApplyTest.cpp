/*
 * Checks that apply() bakes the current edit into the working image and writes it to the file, and
 * that cropping, sharing and the colour transfer work from that picture. The fixture opens a 400 x
 * 300 gradient; a test then sets up an edit, applies it and compares the screen, the texture or
 * the decoded file with a picture worked out on the CPU. The transfer runs on a worker and
 * delivers through the main run loop, so tests wait for the workers first and run the pending
 * tasks afterwards. Tests that install their own transfer finish with installEffectDispatch().
 */
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "RendererTestFixture.h"
#include "engine/ColorMatchDelegate.h"
#include "engine/WrapManager.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/CropView.h"
#include "platform/ui/Window.h"
#include "support/CompositeModel.h"

namespace vl::test {
namespace {

// A picture with detail everywhere, so a wrong bake shows.
ImagePtr gradient(int w, int h) {
    // Dividing by w - 1 and h - 1 makes the last column and row reach 255, so both sides must
    // exceed 1. At (399, 299) of 400 x 300 all three colours are 255.
    return makeImage(w, h, [&](int x, int y) {
        return Rgba{uint8_t(x * 255 / (w - 1)), uint8_t(y * 255 / (h - 1)), uint8_t((x + y) * 255 / (w + h - 2)), 255};
    });
}

class ApplyTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_PICTURES_DIR", (home_ / "Pictures").c_str(), 1);
        // The panel is handed over before the picture is opened, so the renderer has its masks
        // from the first image on.
        r->setMaskManagerView(&shapes);
        picture = gradient(400, 300);
        r->openImage(picture, true);
    }
    // Decodes from disk at each call, so it shows what was really written. Tests check for null
    // before they use it.
    ImagePtr fileImage() { return ImageDecoder::decodeFile(documentsFile()); }

    TestShapePanel shapes;
    ImagePtr picture;
};

TEST_F(ApplyTest, ApplyRightAfterOpeningGivesTheSamePictureAndRewritesTheFileKeepingZoomAndPan) {
    r->pinch(1.5f);
    r->moveImage(12, -7);
    const float zoom = r->getZoomImage(), x = r->getXImage(), y = r->getYImage();
    // Opening has already written this file; with it gone, only apply() can account for the one
    // read below.
    std::filesystem::remove(documentsFile());
    r->apply();
    EXPECT_TRUE(imagesNear(*picture, *present(), 1));
    ImagePtr written = fileImage();
    ASSERT_TRUE(written);
    // The file is allowed 6 steps where the screen gets 1, since JPEG loses detail even at its
    // best quality.
    EXPECT_TRUE(imagesNear(*picture, *written, 6)) << "JPEG at its highest quality";
    EXPECT_EQ(r->getZoomImage(), zoom);
    EXPECT_EQ(r->getXImage(), x);
    EXPECT_EQ(r->getYImage(), y);
}

TEST_F(ApplyTest, ApplyWithShapeMasksShownBakesNoOutlinesAndKeepsTheMasks) {
    shapes.manager.addMask();
    shapes.manager.addMask();
    shapes.show = true;
    r->setEffect("FLIP", nullptr);
    // The cast to a reference throws when the current effect is of another type, which fails the
    // test instead of dereferencing null.
    dynamic_cast<MultiProgramUI&>(*r->currentEffect()).modePicked("0");
    r->renderImage(false);
    ImagePtr withOutlines = screen();
    r->apply();
    // The baked picture is the flip limited to the two soft circles, without any ring drawn on it.
    CompositeUniforms u;
    // getMasks fills four floats for each of four masks, so mask k starts at 4 * k.
    float block[16];
    shapes.manager.getMasks(block);
    for (int k = 0; k < 4; ++k) u.mask(k, block[4 * k], block[4 * k + 1], block[4 * k + 2], block[4 * k + 3]);
    // Height over width, 0.75 for this picture.
    u.ratio = 300.0f / 400.0f;
    ImagePtr mirrored = makeImage(400, 300, [&](int px, int py) {
        // Column 0 takes column 399 and column 399 takes column 0.
        const uint8_t* p = picture->pixel(399 - px, py);
        return Rgba{p[0], p[1], p[2], p[3]};
    });
    ImagePtr working = readTexture(*r->bufferTexture(), imageWidth, imageHeight);
    // The expected picture comes from the CPU model of the compositor. A ring baked in along a
    // mask's edge would go beyond the tolerance of 2.
    EXPECT_TRUE(imagesNear(*compositeImage(u, *picture, *mirrored, nullptr), *working, 2));
    EXPECT_EQ(shapes.manager.getMasksAmount(), 2);
    EXPECT_NE(withOutlines, nullptr);
}

TEST_F(ApplyTest, ApplyWhileWarpingBakesTheWarpAndFlattensTheGrid) {
    // Sharp squares, so the local bend of one grid node shows.
    picture = makeImage(400, 300, [](int x, int y) {
        const uint8_t v = ((x / 10 + y / 10) % 2) ? 230 : 20;
        return Rgba{v, v, v, 255};
    });
    r->openImage(picture, true);
    r->setEffect("WARP", nullptr);
    // The touch point is given first; the move that follows is the drag that bends the grid.
    r->checkWarp(160, 208);
    r->moveImage(30, 20);
    r->renderImage(false);
    // Taken before apply(), which flattens the grid, and used as the reference for the baked
    // result.
    ImagePtr warped = preOpacity();
    r->apply();
    EXPECT_FALSE(r->getIsWarping());
    EXPECT_TRUE(imagesNear(*warped, *present(), 1));
    // Shows that the drag did bend something; without it, a warp that does nothing would pass the
    // comparison above.
    EXPECT_FALSE(imagesNear(*picture, *present(), 8));
    WrapManager flat;
    // A fresh grid with the same divisions serves as the flat reference, so the vertices can be
    // compared index by index.
    flat.rubber_init(1.0f, 1.0f, divisions, divisions);
    for (int i = 0; i < flat.geometryNumber(); ++i) ASSERT_FLOAT_EQ(r->warpGrid().geometry()[i], flat.geometry()[i]) << i;
}

TEST_F(ApplyTest, ApplyWithTheCropViewUpOpensTheCrop) {
    // Added so that the count of 0 below means something: opening the crop drops the masks,
    // whereas a plain apply keeps them.
    shapes.manager.addMask();
    r->setEffect("CROP", nullptr);
    ASSERT_NE(view->cropView(), nullptr);
    dynamic_cast<CropView&>(*view->cropView()).setCropRectInImage(Rect(100, 50, 200, 120));
    r->apply();
    EXPECT_FALSE(r->getIsCroping());
    EXPECT_EQ(imageWidth, 200);
    EXPECT_EQ(imageHeight, 120);
    EXPECT_EQ(shapes.manager.getMasksAmount(), 0);
    ImagePtr written = fileImage();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->pixelWidth(), 200);
    // The crop's corner is pixel (100, 50) of the picture, whose red is 100 * 255 / 399 = 63. The
    // 4 steps allow for JPEG.
    EXPECT_NEAR(written->pixel(0, 0)[0], picture->pixel(100, 50)[0], 4);
}

TEST_F(ApplyTest, ApplyWithoutAPictureBakesNothing) {
    auto bare = EAGLView::create(Rect(0, 42, 320, 416));
    bare->layoutSubviews();
    // The fixture's own file is removed first, so one found afterwards must have been written by
    // the apply.
    std::filesystem::remove(documentsFile());
    bare->renderer()->apply();
    EXPECT_FALSE(std::filesystem::exists(documentsFile()));
}

TEST_F(ApplyTest, ShareHandsOverThePictureWithoutOutlinesAndShowsThemAgain) {
    Window window;
    // The sheet is looked up among the window's overlays, so the view has to sit in a window
    // before saveImage.
    window.addSubview(view);
    shapes.manager.addMask();
    shapes.show = true;
    r->renderOpacity(false);
    ImagePtr outlined = screen();
    r->saveImage(view.get());
    EXPECT_TRUE(imagesNear(*picture, *r->lastReadBack(), 1)) << "no outlines in the shared picture";
    EXPECT_TRUE(imagesNear(*outlined, *screen(), 0)) << "outlines back on screen while the sheet is up";
    ASSERT_FALSE(window.overlays().empty());
    auto* sheet = dynamic_cast<ActionSheet*>(window.overlays().back().get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->numberOfButtons() - 1), "Cancel");
    // Closes the sheet by its last button, just checked to be Cancel, so that nothing is shared.
    sheet->dismissWithClickedButtonIndex(sheet->numberOfButtons() - 1, false);
}

// A transfer that answers a flat colour, the first call only once the test lets it go.
struct GatedTransfer {
    // The state is static because run is a function without an object. Nothing sets it back, so
    // the gate serves a single test.
    static inline std::mutex m;
    static inline std::condition_variable cv;
    static inline bool released = false;
    static inline std::atomic<int> calls{0};
    static ImagePtr run(const ImageLoader& loadSource, const RowStreamer&) {
        const ImagePtr source = loadSource();
        // The atomic increment gives each worker its own number. Whichever calls first gets 0,
        // waits at the gate and answers 40; the other answers 200 at once.
        int call = calls++;
        if (call == 0) {
            std::unique_lock lock(m);
            // The predicate covers a release that came before the wait and wake-ups without a
            // notify.
            cv.wait(lock, [] { return released; });
        }
        const uint8_t shade = call == 0 ? 40 : 200;
        return solidImage(source->pixelWidth(), source->pixelHeight(), {shade, shade, shade, 255});
    }
    static void release() {
        {
            // The lock ends before the notify, so the woken worker does not run straight into a
            // held mutex.
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    }
};

TEST_F(ApplyTest, TwoPhotosInQuickSuccessionLeaveTheLaterFinishersResult) {
    RunLoop::main().useVirtualClock(true);
    installColorTransfer(GatedTransfer::run);
    r->setSecondImage(Photo::fromImage(picture, "first"));  // blocks in its worker until released
    EXPECT_TRUE(r->getShowSpinnerRender()) << "the main thread is back at once, overlay up";
    r->setSecondImage(Photo::fromImage(picture, "second"));
    while (GatedTransfer::calls < 2 || WorkerThread::outstanding() > 1) std::this_thread::yield();
    // By now both transfers have started and one worker has finished, so this delivers the shade
    // 200 while the other is still held.
    RunLoop::main().runPending();
    EXPECT_FALSE(r->getShowSpinnerRender()) << "the overlay goes off at the first arrival";
    EXPECT_EQ(readTexture(*r->bufferSecondTexture(), 400, 300)->pixel(5, 5)[0], 200);

    GatedTransfer::release();
    ASSERT_TRUE(WorkerThread::waitForAll(10));
    RunLoop::main().runPending();
    // The held result replaces the one shown: arrival decides, not the order of the requests.
    EXPECT_EQ(readTexture(*r->bufferSecondTexture(), 400, 300)->pixel(5, 5)[0], 40);
    installEffectDispatch();
}

TEST_F(ApplyTest, TransferRecoloursTheWorkingImageTowardsThePhoto) {
    RunLoop::main().useVirtualClock(true);
    ImagePtr photo = solidImage(50, 50, {200, 120, 40, 255});
    r->setSecondImage(Photo::fromImage(photo, "photo"));
    ASSERT_TRUE(WorkerThread::waitForAll(10));
    RunLoop::main().runPending();
    // Runs the installed transfer directly on the same picture and photo. The comparison therefore
    // tests the way through worker, run loop and texture, not the colour formula.
    ImagePtr expected = installedColorTransfer()([this] { return picture; }, [photo](RowSink& sink) {
        streamRows(*photo, sink);
        return true;
    });
    EXPECT_TRUE(imagesNear(*expected, *readTexture(*r->bufferSecondTexture(), 400, 300), 1));
    EXPECT_FALSE(r->getShowSpinnerRender());
}

TEST_F(ApplyTest, TransferBeforeAnyPictureTurnsTheOverlayOffAndKeepsTheTexture) {
    RunLoop::main().useVirtualClock(true);
    auto bare = EAGLView::create(Rect(0, 42, 320, 416), {640, 960}, WorkingImageFile(home_.string()));
    bare->layoutSubviews();
    ES2Renderer& renderer = *bare->renderer();
    // Holding the pointer keeps the old texture alive, so a new one could not turn up at the same
    // address and pass as equal.
    const std::shared_ptr<GLTexture> before = renderer.bufferSecondTexture();
    renderer.setSecondImage(Photo::fromImage(picture, "picture"));
    ASSERT_TRUE(WorkerThread::waitForAll(10));
    RunLoop::main().runPending();
    EXPECT_FALSE(renderer.getShowSpinnerRender());
    EXPECT_EQ(before, renderer.bufferSecondTexture());
}

// Every file written while it lives stops at a kilobyte, as on a full disk: the write fails part-way.
class FullDisk {
public:
    // Ignores the signal before lowering the limit, so no write can hit the limit while the signal
    // still ends the process. The limit holds for the whole process, workers included, so the
    // object should live briefly.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead of ending the process
        rlimit limit = previous_;
        // Lowers the soft limit alone; with the hard one untouched, the destructor may raise it
        // again without privileges.
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // Restored after the limit, the reverse of the constructor, for the same reason.
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

// A non-empty folder in the working-image file's place, which no rename replaces.
class FolderInTheWay {
public:
    explicit FolderInTheWay(std::string path) : path_(std::move(path)) {
        // The file has to go first, as create_directories cannot make a folder where a file
        // stands.
        std::filesystem::remove(path_);
        std::filesystem::create_directories(path_ + "/blocker");
    }
    // Takes the blocker along and leaves the path empty: the file that stood there does not come
    // back.
    ~FolderInTheWay() { std::filesystem::remove_all(path_); }
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

private:
    std::string path_;
};

// The working image as the colour transfer receives it.
struct SourceSeen {
    // Filled on the worker and read after waitForAll. run hands the source back unchanged, so the
    // transfer's result is the picture it started from.
    static inline ImagePtr source;
    static ImagePtr run(const ImageLoader& s, const RowStreamer&) {
        source = s();
        return source;
    }
};

// Open, mirror and apply, crop and apply, then recolour, while the working-image file cannot be written: each
// failed write is told, the picture stays what was applied, and the crop and the transfer start from it.
TEST_F(ApplyTest, AnEditWhoseFileCannotBeWrittenIsToldAndStaysTheWorkingImage) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "a full disk" : "a folder in the file's place");
        r->openImage(picture, true);
        // Each round counts its alerts from zero.
        links.alerts.clear();
        const ImagePtr mirrored = makeImage(400, 300, [&](int x, int y) {
            const uint8_t* p = picture->pixel(399 - x, y);
            return Rgba{p[0], p[1], p[2], p[3]};
        });
        r->setEffect("FLIP", nullptr);
        {
            // One of the two is filled, and both end with this block, so the obstacle is gone
            // before the last apply.
            std::optional<FullDisk> disk;
            std::optional<FolderInTheWay> folder;
            if (full)
                disk.emplace();
            else
                folder.emplace(documentsFile());
            r->apply();
            // An ASSERT, because the next lines index the first alert.
            ASSERT_EQ(links.alerts.size(), 1u);
            EXPECT_EQ(links.alerts[0].title, "Edit Not Kept");
            const std::string& message = links.alerts[0].message;
            EXPECT_NE(message.find("applied edit could not be written"), std::string::npos) << message;
            // Empty brackets would mean that the message was put together without a reason.
            EXPECT_EQ(message.find("()"), std::string::npos) << "a reason is given: " << message;
            if (full) {
                // The system's text for EFBIG, the error of a write beyond the file size limit.
                EXPECT_NE(message.find("File too large"), std::string::npos) << message;
            }
            EXPECT_TRUE(imagesNear(*mirrored, *r->workingImage(), 1));
            EXPECT_TRUE(imagesNear(*mirrored, *present(), 1));

            r->setEffect("CROP", nullptr);
            auto& crop = dynamic_cast<CropView&>(*view->cropView());
            EXPECT_TRUE(imagesNear(*mirrored, *crop.image(), 1)) << "the crop shows the applied picture";
            crop.setCropRectInImage(Rect(0, 0, 200, 120));
            r->apply();
            EXPECT_EQ(links.alerts.size(), 2u);

            installColorTransfer(SourceSeen::run);
            r->setSecondImage(Photo::fromImage(picture, "picture"));
            // Waited for inside the block, so the transfer loads its source while the file still
            // cannot be written.
            ASSERT_TRUE(WorkerThread::waitForAll(10));
            RunLoop::main().runPending();
            installEffectDispatch();
        }
        // The crop of the mirrored picture; a file that took no more data is as it was before, never half written.
        const ImagePtr cropped = makeImage(200, 120, [&](int x, int y) {
            const uint8_t* p = mirrored->pixel(x, y);
            return Rgba{p[0], p[1], p[2], p[3]};
        });
        EXPECT_TRUE(imagesNear(*cropped, *r->workingImage(), 1));
        ASSERT_NE(SourceSeen::source, nullptr);
        EXPECT_TRUE(imagesNear(*cropped, *SourceSeen::source, 1)) << "the transfer recolours the applied picture";
        // Checked for the full disk alone, since FolderInTheWay removed the original file. Both
        // failed writes must have left the picture as first opened.
        if (full) {
            const ImagePtr file = fileImage();
            ASSERT_NE(file, nullptr);
            EXPECT_TRUE(imagesNear(*picture, *file, 6));
        }

        // Once the file can be written again, the next apply keeps the picture there.
        r->apply();
        // Still the two alerts from before: this write succeeds and reports nothing.
        EXPECT_EQ(links.alerts.size(), 2u);
        ASSERT_NE(fileImage(), nullptr);
        EXPECT_TRUE(imagesNear(*cropped, *fileImage(), 6));
    }
}

}  // namespace
}  // namespace vl::test
