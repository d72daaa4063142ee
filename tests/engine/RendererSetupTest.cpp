// The renderer's set-up and working image: fit factors, the working-image file, opening and replacing.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "RendererTestFixture.h"
#include "effects/Input.h"
#include "engine/WrapManager.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageDecoder.h"

namespace vl::test {
namespace {

// Reads from the descriptor's current position to the end. A read error returns -1 and ends the
// loop as well, so the caller gets the bytes read up to then. The descriptor stays open and
// remains the caller's to close.
std::string readAll(int fd) {
    std::string bytes;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<size_t>(n));
    return bytes;
}

ImagePtr decoded(const std::string& bytes) { return ImageDecoder::decodeData(bytes.data(), bytes.size(), "test"); }

// The factor is the larger of width / 310 and height / 406, but at least 1. For 1536 x 2048 the
// height decides: 2048 / 406 = 5.044. 300 x 400 fits already and is not enlarged, and 311 x 406 is
// one pixel too wide, giving 311 / 310.
struct FitCase {
    int width, height;
    float zoomInView;
};

class RendererFitTest : public RendererTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(RendererFitTest, FitsThePictureWithAFivePointMargin) {
    const FitCase c = GetParam();
    r->openImage(solidImage(c.width, c.height, {200, 100, 50, 255}), true);
    EXPECT_EQ(imageWidth, c.width);
    EXPECT_EQ(imageHeight, c.height);
    EXPECT_FLOAT_EQ(r->getZoomInView(), c.zoomInView);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RendererFitTest,
                         ::testing::Values(FitCase{2048, 1536, 6.6064515f}, FitCase{1536, 2048, 5.0443349f},
                                           FitCase{1024, 768, 3.3032258f}, FitCase{300, 400, 1.0f},
                                           FitCase{311, 406, 1.0032258f}));

// With a view width of 0 the two margins would leave -10 points, and 1024 / -10 is a negative
// factor, which would turn the picture round. The factor must be 1 instead.
TEST_F(GLTest, APictureOpenedBeforeTheViewsFirstLayoutIsNotMirrored) {
    // The plain GL fixture does not install the effect table, which RendererTest does in its
    // SetUp.
    installEffectDispatch();
    const auto folder = std::filesystem::temp_directory_path() / ("vistelune-unlaid-" + std::to_string(::getpid()));
    std::unique_ptr<ES2Renderer> renderer = ES2Renderer::create(WorkingImageFile(folder.string()));  // no view
    ASSERT_NE(renderer, nullptr);
    renderer->openImage(solidImage(1024, 768, {1, 2, 3, 255}), true);
    EXPECT_FLOAT_EQ(renderer->getZoomInView(), 1.0f);
    std::filesystem::remove_all(folder);
}

TEST_F(RendererTest, StartsWithNoPictureAndAnEmptyScreen) {
    EXPECT_EQ(imageWidth, 0);
    EXPECT_EQ(imageHeight, 0);
    EXPECT_EQ(r->snapshotFrameBuffer().m_width, 0);
    EXPECT_EQ(r->snapshotFrameBuffer().m_height, 0);
    EXPECT_EQ(r->getRetina(), 2);
    EXPECT_EQ(r->backingWidth(), 640);
    EXPECT_EQ(r->backingHeight(), 832);
    ASSERT_NE(r->currentEffect(), nullptr);
    EXPECT_EQ(r->currentEffect()->getOpacity(), 0.0f);

    r->renderImage(false);  // a composite before any picture draws nothing and does not fail
    ImagePtr frame = screen();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(imagesNear(*solidImage(640, 832, {0, 0, 0, 0}), *frame));
    EXPECT_FALSE(std::filesystem::exists(documentsFile())) << "a file of an earlier run is neither read nor made";
}

TEST_F(RendererTest, OpeningShowsThePictureAndMakesThePassThroughEffectCurrent) {
    // The factors keep the values within a byte: at most 63 * 4 = 252 and 47 * 5 = 235.
    ImagePtr photo = makeImage(64, 48, [](int x, int y) { return Rgba{uint8_t(x * 4), uint8_t(y * 5), 90, 255}; });
    r->openImage(photo, true);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_EQ(r->currentEffect()->renderer(), r);
    EXPECT_TRUE(imagesNear(*photo, *present())) << "right after an open the screen shows the image itself";
    EXPECT_EQ(r->snapshotFrameBuffer().m_width, 64);
    EXPECT_EQ(r->snapshotFrameBuffer().m_height, 48);
}

TEST_F(RendererTest, OpeningReplacesTheWorkingImageFileAsAWhole) {
    ImagePtr first = solidImage(40, 30, {250, 20, 20, 255});
    ImagePtr second = solidImage(50, 20, {20, 20, 250, 255});
    r->openImage(first, true);
    // The descriptor stays bound to the file that had this name at the time. If the second open
    // wrote into that same file, the read below would give new or mixed bytes instead of the first
    // picture.
    const int reader = ::open(documentsFile().c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);

    r->openImage(second, true);
    // The reader that opened the old file still gets the old picture whole; the name gives the new one.
    ImagePtr old = decoded(readAll(reader));
    ::close(reader);
    ASSERT_NE(old, nullptr);
    // The tolerance leaves room for what encoding and decoding the file change.
    EXPECT_TRUE(imagesNear(*first, *old, 3));
    ImagePtr now = r->workingImageFile().read();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(imagesNear(*second, *now, 3));
    for (const auto& entry : std::filesystem::directory_iterator(home_))
        EXPECT_EQ(entry.path().filename(), "Vistelune") << "nothing is left beside the file";
}

TEST_F(RendererTest, AFailedFileWriteIsToldAndThePictureStaysOpen) {
    // A non-empty folder in the file's place: the rename cannot replace it.
    std::filesystem::create_directories(documentsFile() + "/blocker");
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so the earlier sink has to be put back
    // before the test ends. That is done right after the open, before any check can fail.
    LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    ImagePtr photo = solidImage(32, 24, {10, 200, 10, 255});
    r->openImage(photo, true);
    setLogSink(previous);

    EXPECT_EQ(imageWidth, 32);
    EXPECT_TRUE(imagesNear(*photo, *present()));
    EXPECT_TRUE(imagesNear(*photo, *r->workingImage()));
    bool logged = false;
    for (const std::string& line : lines) logged |= line.find("Working-image file not written") != std::string::npos;
    EXPECT_TRUE(logged);
    // An assertion rather than an expectation, because the next lines index the first alert.
    ASSERT_EQ(links.alerts.size(), 1u);
    EXPECT_EQ(links.alerts[0].title, "Edit Not Kept");
    EXPECT_NE(links.alerts[0].message.find("opened picture could not be written"), std::string::npos)
        << links.alerts[0].message;
}

// A photo with transparency becomes an opaque working image laid on white, the same on screen, in the working
// image, in its file and in what a final render hands on.
TEST_F(RendererTest, TransparencyIsLaidOnWhiteWhenAPhotoOpens) {
    // Thirds: clear, blue at half coverage (premultiplied), opaque red.
    const Rgba thirds[3] = {{0, 0, 0, 0}, {0, 0, 128, 128}, {255, 0, 0, 255}};
    // White shows through by what the alpha leaves: for the middle third 255 - 128 = 127 is added
    // to each premultiplied channel, so (0, 0, 128) becomes (127, 127, 255).
    const Rgba expected[3] = {{255, 255, 255, 255}, {127, 127, 255, 255}, {255, 0, 0, 255}};
    r->openImage(makeImage(96, 48, [&](int x, int) { return thirds[x / 32]; }), true);
    ImagePtr file = ImageDecoder::decodeFile(documentsFile());
    ASSERT_NE(file, nullptr);
    r->renderImage(true);
    // A picture smaller than the view is shown at one point a pixel, centred: x 112 to 208, y 184 to 232.
    const ImagePtr frame = screen();
    for (int third = 0; third < 3; ++third) {
        SCOPED_TRACE(third);
        // The middle of each third (x = 16, 48, 80) at half the height, away from the borders
        // where filtering could mix colours.
        const int x = 16 + 32 * third, y = 24;
        // The margins are (320 - 96) / 2 = 112 and (416 - 48) / 2 = 184 points, and the screen has
        // two pixels a point: image pixel (16, 24) is read at (256, 416).
        const uint8_t* onScreen = frame->pixel((112 + x) * 2, (184 + y) * 2);
        for (int c = 0; c < 4; ++c) {
            // The working image must match exactly. The other three have passed through the GPU or
            // the file's encoding and get a small tolerance.
            EXPECT_EQ(r->workingImage()->pixel(x, y)[c], expected[third][c]);
            EXPECT_NEAR(r->lastReadBack()->pixel(x, y)[c], expected[third][c], 1);
            EXPECT_NEAR(file->pixel(x, y)[c], expected[third][c], 2);
            EXPECT_NEAR(onScreen[c], expected[third][c], 1);
        }
    }
}

TEST_F(RendererTest, OpeningKeepsOrResetsZoomAndPan) {
    r->openImage(solidImage(1024, 768, {1, 2, 3, 255}), true);
    r->pinch(-1.0f);       // zoom 2
    // Must follow the pinch, as a picture at zoom 1 would ignore the move and leave no pan to
    // keep.
    r->moveImage(10, 20);  // pans at zoom 2
    ASSERT_FLOAT_EQ(r->getZoomImage(), 2.0f);

    // With false the zoom and pan carry over, even though the new picture has another size. With
    // true, below, they go back to 1 and 0.
    r->openImage(solidImage(800, 600, {1, 2, 3, 255}), false);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 2.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 10.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), 20.0f);

    r->openImage(solidImage(800, 600, {1, 2, 3, 255}), true);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), 0.0f);
}

TEST_F(RendererTest, OpeningWhileWarpingFlattensTheGridAndRemovesEveryShapeMask) {
    TestShapePanel panel;
    r->setMaskManagerView(&panel);
    r->openImage(solidImage(640, 416, {9, 9, 9, 255}), true);
    panel.manager.addMask();
    panel.manager.addMask();
    r->setEffect("WARP", nullptr);
    ASSERT_TRUE(r->getIsWarping());
    WrapManager flat;
    // A reference grid with the same divisions that nothing has moved.
    flat.rubber_init(1, 1, divisions, divisions);
    // The touch point is set first and the move then drags the grid from there: while warping,
    // moveImage bends the mesh.
    r->checkWarp(160, 208);
    r->moveImage(30, 10);
    // Makes sure the grid really was bent, since otherwise the equality after the second open
    // would prove nothing. The geometry is compared as raw bytes, four to a float.
    ASSERT_NE(0, std::memcmp(flat.geometry(), r->warpGrid().geometry(), flat.geometryNumber() * 4));

    r->openImage(solidImage(640, 416, {9, 9, 9, 255}), true);
    EXPECT_FALSE(r->getIsWarping());
    ASSERT_EQ(r->warpGrid().geometryNumber(), 4356);
    EXPECT_EQ(0, std::memcmp(flat.geometry(), r->warpGrid().geometry(), flat.geometryNumber() * 4));
    EXPECT_EQ(panel.manager.getMasksAmount(), 0);
    // One reset for each of the two opens.
    EXPECT_EQ(panel.resets, 2);
    // The index count is back to that of the plain quad, so the warp mesh is no longer what gets
    // drawn.
    EXPECT_EQ(r->getNumIndicies(), 6);
}

TEST_F(RendererTest, SetImageSwapsThePictureAndKeepsViewAndMasks) {
    TestShapePanel panel;
    r->setMaskManagerView(&panel);
    r->openImage(solidImage(1024, 768, {1, 2, 3, 255}), true);
    panel.manager.addMask();
    r->pinch(-0.5f);
    r->moveImage(-7, 3);
    ImagePtr result = solidImage(1024, 768, {40, 80, 120, 255});
    // Unlike openImage with true, this keeps zoom, pan and masks, while the pass-through effect
    // becomes current again.
    r->setImage(result, false);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.5f);
    EXPECT_FLOAT_EQ(r->getXImage(), -7.0f);
    EXPECT_EQ(panel.manager.getMasksAmount(), 1);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(imagesNear(*result, *readTexture(*r->bufferTexture(), 1024, 768)));
}

// The two calls switch the index count between mesh and quad. A count left over from the mesh
// would make a draw read past the quad's six indices.
TEST_F(RendererTest, TheQuadReturnsAfterTheWarpMesh) {
    r->updateVertex();
    EXPECT_EQ(r->getNumIndicies(), 6144);
    r->UpdateGeometry();
    EXPECT_EQ(r->getNumIndicies(), 6);
}

}  // namespace
}  // namespace vl::test
