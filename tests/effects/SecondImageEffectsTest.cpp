// MATCH, BLEND, TEXTURES and GLASS as classes in the editor's views: what each starts with (values, program,
// controls, uniforms), the program BLEND loads per row, the textures TEXTURES and GLASS take from their choosers,
// and the photo buttons' road: the library in a popover, a pick (decoded at the size it is used), a cancel, a
// damaged photo, and MATCH's transfer through the renderer's worker.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SecondImageTest.h"
#include "effects/Blend.h"
#include "effects/LuTextures.h"
#include "effects/Match.h"
#include "effects/Refract.h"
#include "effects/TextureTableController.h"
#include "platform/UiTouch.h"
#include "platform/base/Bundle.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/services/PhotoPickerGridView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Window.h"
#include "support/ColorTransferReference.h"
#include "support/GeneratedImages.h"

namespace fs = std::filesystem;

namespace vl::test {
namespace {

const std::string kFixtures = VISTELUNE_FIXTURES_DIR;

struct PhotoButton {
    const char* name;
    const char* image;
    Rect frame;
};

struct Member {
    const char* modeName;
    std::function<bool(Effect*)> isClass;
    std::vector<std::string_view> startTexts;  // joined in order
    int modesAmount;
    const char* presetName;
    bool centred;  // the Feature slider -1 to 1 from 0, else 0 to 1 from 1
    float passes;
    std::vector<std::string> popoverSliders;  // captions, top to bottom
    double popoverHeight;
    std::optional<PhotoButton> photoButton;
};

template <class T>
bool is(Effect* e) {
    return dynamic_cast<T*>(e) != nullptr;
}

const std::vector<Member> kMembers = {
    {"MATCH", is<Match>, {"match"}, 0, "nada", true, 1, {"Feature"}, 40,
     PhotoButton{"matchButton", "match_btn.png", {920, 7, 98, 32}}},
    {"BLEND", is<Blend>, {"introb", "blend0"}, 4, "blend", false, 1, {"Feature"}, 40,
     PhotoButton{"imageButton", "image_btn.png", {800, 12, 98, 32}}},
    {"TEXTURES", is<LuTextures>, {"textures"}, 10, "textures", true, 2, {"Feature"}, 40, std::nullopt},
    {"GLASS", is<Refract>, {"glass"}, 5, "glass", false, 1, {"Feature", "Size"}, 90, std::nullopt},
};

// The fragment shader a program was linked with is the one the cache holds for its text.
uint32_t fragmentShaderOf(std::vector<std::string_view> texts) {
    static std::vector<std::unique_ptr<MultiProgram>> probes;  // keep the cached shaders alive
    probes.push_back(std::make_unique<MultiProgram>());
    if (texts.size() == 1) probes.back()->loadWithBuiltInText(texts[0]);
    else probes.back()->loadWithBuiltInText({texts[0], texts[1]});
    return probes.back()->fragmentShaderId();
}

float uniformValue(const MultiProgram& program, const char* name) {
    float v = -99;
    glGetUniformfv(program.programId(), glGetUniformLocation(program.programId(), name), &v);
    return v;
}

class SecondImageEffectsTest : public SecondImageTest {
protected:
    void SetUp() override {
        SecondImageTest::SetUp();
        freshClock();
        library = home_ / "Pictures";
        fs::create_directories(library);
        fs::copy_file(kFixtures + "/chelsea.jpg", library / "chelsea.jpg");
        fs::copy_file(kFixtures + "/coffee.png", library / "coffee.png");
        ::setenv("XDG_PICTURES_DIR", library.c_str(), 1);
        // The main screen's layout: its view, the GL view in it, the slides bar on the GL view.
        mainView = std::make_shared<View>(Rect{0, 0, 320, 480});
        window.addSubview(mainView);
        mainView->addSubview(view);
        bar->setFrame({0, 330, 320, 70});
        view->addSubview(bar);
        picture = ImageDecoder::decodeFile(kFixtures + "/astronaut.png");
        picture = resizeImage(*picture, 160, 120);
        r->openImage(picture, true);
    }
    void TearDown() override {
        WorkerThread::waitForAll(30);
        RunLoop::main().runPending();
        ::unsetenv("XDG_PICTURES_DIR");
        SecondImageTest::TearDown();
    }

    ImagePtr auxiliary(int w, int h) { return readTexture(*r->bufferSecondTexture(), w, h); }
    // Presses the effect's photo button; the popover's picker, its grid settled.
    PhotoPickerController* pressPhotoButton(SecondPhotoEffect& effect, const char* button) {
        auto* control = dynamic_cast<Control*>(effect.controlStrip()->viewWithName(button));
        EXPECT_NE(control, nullptr) << button;
        if (!control || !control->accessibilityActivate()) return nullptr;
        RunLoop::main().runPending();
        return effect.photoPicker();
    }
    // What a tap on the photo's thumbnail does (the grid may drop a damaged photo before a test could tap it).
    void pick(PhotoPickerController& picker, const std::string& file) {
        picker.pickPhoto({(library / file).string(), file});
    }
    std::vector<AlertView*> alerts() {
        std::vector<AlertView*> out;
        for (const ViewPtr& o : window.overlays())
            if (auto* a = dynamic_cast<AlertView*>(o.get())) out.push_back(a);
        return out;
    }

    fs::path library;
    Window window;
    ViewPtr mainView;
    ImagePtr picture;
};

TEST_F(SecondImageEffectsTest, EachStartsWithItsValuesProgramControlsAndUniforms) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        r->setEffect(m.modeName, bar.get());
        Effect* made = r->currentEffect();
        ASSERT_TRUE(m.isClass(made));
        auto* effect = dynamic_cast<MultiProgramUI*>(made);
        ASSERT_NE(effect->programId(), 0u) << "the start program did not build";
        EXPECT_EQ(effect->fragmentShaderId(), fragmentShaderOf(m.startTexts));
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), 1);
        EXPECT_EQ(effect->presetListName(), m.presetName);
        EXPECT_EQ(effect->presetButton() != nullptr, m.modesAmount > 0);
        EXPECT_EQ(effect->getTotalPasses(), m.passes);

        PanelSlider* feature = effect->radiusSlider();
        ASSERT_NE(feature, nullptr);
        EXPECT_EQ(feature->minimumValue(), m.centred ? -1.0 : 0.0);
        EXPECT_EQ(feature->maximumValue(), 1.0);
        EXPECT_EQ(feature->value(), m.centred ? 0.0 : 1.0);
        View* content = effect->sliderContent()->view();
        EXPECT_EQ(content->frame().size, (Size{200, m.popoverHeight}));
        for (size_t i = 0; i < m.popoverSliders.size(); ++i) {
            auto* s = dynamic_cast<PanelSlider*>(content->viewWithName(m.popoverSliders[i]));
            ASSERT_NE(s, nullptr) << m.popoverSliders[i];
            EXPECT_EQ(s->frame(), (Rect{0, i == 0 ? 2.0 : 45.0, 200, 10}));
            EXPECT_EQ(s->value(), m.centred ? 0.0 : 1.0);
        }

        auto* button = dynamic_cast<Button*>(effect->controlStrip()->viewWithName(m.photoButton ? m.photoButton->name : "none"));
        EXPECT_EQ(button != nullptr, m.photoButton.has_value());
        if (button) {
            EXPECT_EQ(button->frame(), m.photoButton->frame);
            EXPECT_NE(button->imageForState(ControlStateNormal), nullptr);
        }

        // The uniforms one pass gets: the base's, GLASS's "size" besides.
        if (m.popoverSliders.size() > 1)
            effect->setSliderValue(dynamic_cast<PanelSlider*>(content->viewWithName("Size")), 0.25);
        effect->setSliderValue(feature, 0.6);
        effect->useProgram();
        effect->putValues();
        EXPECT_FLOAT_EQ(uniformValue(*effect, "radius"), 0.6f);
        if (glGetUniformLocation(effect->programId(), "mode") >= 0) {  // declared and unused, except by BLEND
            EXPECT_FLOAT_EQ(uniformValue(*effect, "mode"), 0.0f);
        }
        if (m.popoverSliders.size() > 1) {
            EXPECT_FLOAT_EQ(uniformValue(*effect, "size"), 0.25f);
        }
    }
    // MATCH's own: the renderer as its delegate, the image view where the photo shows.
    Match* match = choose<Match>("MATCH");
    EXPECT_EQ(match->delegate(), r);
    ASSERT_NE(match->imageView(), nullptr);
    EXPECT_EQ(match->imageView()->frame(), (Rect{800, -270, 200, 200}));
    EXPECT_EQ(match->imageView()->contentMode(), ContentMode::ScaleAspectFit);
    EXPECT_EQ(match->imageView()->superview(), match->controlStrip());
    EXPECT_EQ(match->controlStrip()->viewWithName("matchImageView"), match->imageView());
}

TEST_F(SecondImageEffectsTest, BlendLoadsTheBodyOfTheRowsGroupOfFive) {
    Blend* blend = choose<Blend>("BLEND");
    ASSERT_NE(blend, nullptr);
    const char* bodies[] = {"blend0", "blend1", "blend2", "blend3", "blend4"};
    for (int row = 24; row >= 0; --row) {
        SCOPED_TRACE(row);
        blend->modePicked(std::to_string(row));
        EXPECT_EQ(blend->currentMode(), float(row));
        EXPECT_EQ(blend->currentPass(), 1);
        ASSERT_NE(blend->programId(), 0u);
        EXPECT_EQ(blend->fragmentShaderId(), fragmentShaderOf({"introb", bodies[row / 5]}));
    }
    // A text from elsewhere, past any row (and past what an int holds), takes the last group's body.
    blend->modePicked("99999999999");
    EXPECT_EQ(blend->fragmentShaderId(), fragmentShaderOf({"introb", "blend4"}));
}

// The chooser's rows send file names: TEXTURES tiles the texture over the picture, GLASS takes it at its own size;
// either re-renders at once and "mode" stays 0.
TEST_F(SecondImageEffectsTest, TexturesAndGlassTakeTheChosenTextureAndKeepModeZero) {
    struct Case {
        const char* modeName;
        int row;
        const char* file;
        bool tiled;
    };
    for (const Case& c : {Case{"TEXTURES", 9, "canvas.jpg", true}, Case{"GLASS", 5, "mv7.jpg", false}}) {
        SCOPED_TRACE(c.modeName);
        r->setEffect(c.modeName, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        const ImagePtr before = composite();
        auto* chooser = dynamic_cast<TextureTableController*>(effect->presetChooser());
        ASSERT_NE(chooser, nullptr);
        chooser->view();
        chooser->tableViewDidSelectRowAtIndexPath(chooser->tableView(), IndexPath::forRow(c.row));
        EXPECT_EQ(effect->currentMode(), 0.0f);

        const ImagePtr texture = ImageDecoder::decodeFile(Bundle::pathForResource(c.file, ""));
        ASSERT_TRUE(texture);
        auto expected = c.tiled ? GLTexture::textureWithTile(texture, 160, 120) : GLTexture::textureWithImage(texture);
        const int w = c.tiled ? 160 : texture->pixelWidth(), h = c.tiled ? 120 : texture->pixelHeight();
        EXPECT_TRUE(imagesNear(*readTexture(*expected, w, h), *auxiliary(w, h), 0));
        const ImagePtr after = composite();
        EXPECT_GT(meanDifference(*before, *after), 1.0) << "not rendered again with the new texture";
        EXPECT_TRUE(imagesNear(*after, *shown(), 0));
    }
}

TEST_F(SecondImageEffectsTest, PhotoButtonShowsTheLibraryInAPopoverPointingDownAndANewOneAtEveryPress) {
    for (auto [name, button] : {std::pair{"MATCH", "matchButton"}, std::pair{"BLEND", "imageButton"}}) {
        SCOPED_TRACE(name);
        auto* effect = choose<SecondPhotoEffect>(name);
        ASSERT_NE(effect, nullptr);
        PhotoPickerController* first = pressPhotoButton(*effect, button);
        ASSERT_NE(first, nullptr);
        Popover* popover = effect->photoPopover();
        ASSERT_NE(popover, nullptr);
        EXPECT_TRUE(popover->isPopoverVisible());
        EXPECT_EQ(popover->popoverArrowDirection(), PopoverArrowDirectionDown);
        const Rect content = popover->contentFrame();
        EXPECT_EQ(content.size, SecondPhotoEffect::kPopoverSize);
        EXPECT_EQ(window.bounds().intersection(content), content) << "the photos lie beyond the window";
        ASSERT_NE(first->gridView(), nullptr);
        EXPECT_EQ(first->gridView()->entries().size(), 2u);
        EXPECT_LE(first->gridView()->frame().maxY(), 320.0) << "the grid reaches beyond the popover";
        EXPECT_EQ(first->delegate() != nullptr, true);

        PhotoPickerController* second = pressPhotoButton(*effect, button);
        EXPECT_NE(second, first);
        EXPECT_FALSE(popover->isPopoverVisible()) << "the earlier popover stays";
        EXPECT_TRUE(effect->photoPopover()->isPopoverVisible());

        // A cancel dismisses the popover and changes nothing.
        const ImagePtr before = composite();
        second->cancel();
        EXPECT_FALSE(effect->photoPopover()->isPopoverVisible());
        EXPECT_EQ(effect->photoPicker(), nullptr);
        EXPECT_TRUE(imagesNear(*before, *composite(), 0));
        EXPECT_FALSE(r->getShowSpinnerRender());
    }
}

// The photo is stretched over the whole picture, decoded at the picture's size, also one far wider than any
// texture may be.
TEST_F(SecondImageEffectsTest, BlendPickBecomesThePictureSizedTextureAndRenders) {
    const int wide = GLTexture::maxTextureSize() + 500;
    ASSERT_TRUE(writePNG((library / "wide.png").string(), wide, 8, {PNG_COLOR_TYPE_RGB}, [&](int, uint8_t* rgba) {
        for (int x = 0; x < wide; ++x) {
            rgba[x * 4] = uint8_t(x * 255 / (wide - 1));
            rgba[x * 4 + 1] = 40;
            rgba[x * 4 + 2] = uint8_t(255 - x * 255 / (wide - 1));
            rgba[x * 4 + 3] = 255;
        }
    }));
    for (const char* file : {"coffee.png", "wide.png"}) {
        SCOPED_TRACE(file);
        Blend* blend = choose<Blend>("BLEND");
        PhotoPickerController* picker = pressPhotoButton(*blend, "imageButton");
        ASSERT_NE(picker, nullptr);
        pick(*picker, file);
        EXPECT_FALSE(blend->photoPopover()->isPopoverVisible());
        EXPECT_EQ(blend->photoPicker(), nullptr);

        const ImagePtr expected = Photo::open((library / file).string())->decodeToSize(160, 120);
        ASSERT_TRUE(expected);
        EXPECT_TRUE(imagesNear(*expected, *auxiliary(160, 120), 1));
        // Normal at full Feature shows the photo itself.
        EXPECT_TRUE(imagesNear(*expected, *composite(), 2));
    }
}

TEST_F(SecondImageEffectsTest, MatchPickShowsThePhotoAndRecoloursThePictureThroughTheWorker) {
    Match* match = choose<Match>("MATCH");
    PhotoPickerController* picker = pressPhotoButton(*match, "matchButton");
    ASSERT_NE(picker, nullptr);
    pick(*picker, "coffee.png");
    EXPECT_FALSE(match->photoPopover()->isPopoverVisible());
    ASSERT_NE(match->imageView()->image(), nullptr);
    EXPECT_GE(std::min(match->imageView()->image()->pixelWidth(), match->imageView()->image()->pixelHeight()), 400);
    EXPECT_TRUE(r->getShowSpinnerRender()) << "the overlay shows while the worker runs";

    ASSERT_TRUE(WorkerThread::waitForAll(60));
    RunLoop::main().runPending();
    EXPECT_FALSE(r->getShowSpinnerRender());
    // The photo as the worker decodes it: at the working size, proportions kept (the statistics are all it gives).
    const ImagePtr photo = Photo::open((library / "coffee.png").string())->decodeAtLeast(160, 120);
    ASSERT_LT(photo->pixelWidth(), 400) << "decoded whole";
    const ImagePtr expected = reference::colorTransferReference(*r->workingImage(), *photo);
    EXPECT_TRUE(imagesNear(*expected, *auxiliary(160, 120), 1));
    EXPECT_TRUE(imagesNear(*expected, *composite(), 2)) << "at Feature 0 MATCH shows the transfer result";
}

// 108 megapixels, beyond what the decoders hold: the worker decodes it reduced, and the transfer still comes.
TEST_F(SecondImageEffectsTest, MatchTakesAPhotoBeyondTheDecodersLimit) {
    const std::string vast = (home_ / "vast.jpg").string();
    ASSERT_TRUE(writeJPEG(vast, 12000, 9000, 80, [](int, uint8_t* rgba) {
        for (int x = 0; x < 12000; ++x) {
            rgba[x * 4] = 60;
            rgba[x * 4 + 1] = 110;
            rgba[x * 4 + 2] = 200;
        }
    }));
    Match* match = choose<Match>("MATCH");
    ASSERT_NE(match, nullptr);
    r->setSecondImage(Photo::open(vast));
    ASSERT_TRUE(WorkerThread::waitForAll(60));
    RunLoop::main().runPending();
    // A flat target: every pixel takes its colour (within the steps of the JPEG and the round trip).
    EXPECT_TRUE(imagesNear(*solidImage(160, 120, {60, 110, 200, 255}), *auxiliary(160, 120), 2));
}

// A photo whose header reads but whose data is cut short: the picker says so and stays, the picture and its
// auxiliary texture stay as they were.
TEST_F(SecondImageEffectsTest, ADamagedSecondPhotoIsSaidOverThePickerWhichStays) {
    std::string whole;
    {
        std::ifstream in(kFixtures + "/chelsea.jpg", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(library / "cut.jpg", std::ios::binary).write(whole.data(), std::streamsize(whole.size() / 2));
    for (auto [name, button] : {std::pair{"MATCH", "matchButton"}, std::pair{"BLEND", "imageButton"}}) {
        SCOPED_TRACE(name);
        auto* effect = choose<SecondPhotoEffect>(name);
        const ImagePtr before = auxiliary(16, 16);
        PhotoPickerController* picker = pressPhotoButton(*effect, button);
        ASSERT_NE(picker, nullptr);
        pick(*picker, "cut.jpg");
        auto shownAlerts = alerts();
        ASSERT_EQ(shownAlerts.size(), 1u);
        EXPECT_EQ(shownAlerts[0]->message(), PhotoPickerController::kPhotoUnreadable);
        shownAlerts[0]->dismissWithClickedButtonIndex(0, false);
        EXPECT_TRUE(effect->photoPopover()->isPopoverVisible());
        EXPECT_EQ(effect->photoPicker(), picker);
        // MATCH's worker, started with the pick, finds it damaged too and hands back nothing.
        ASSERT_TRUE(WorkerThread::waitForAll(60));
        RunLoop::main().runPending();
        EXPECT_FALSE(r->getShowSpinnerRender());
        EXPECT_TRUE(imagesNear(*before, *auxiliary(16, 16), 0));
    }
}

}  // namespace
}  // namespace vl::test
