#pragma once

// The two mask drawers linked with a real renderer the way the main screen links them: a GL view of the main
// screen's size (320 x 416 points at scale 2, 42 points below the window's top), both drawers on it, closed,
// then put on a window, and an effect that paints one opaque colour, so that wherever the composite shows
// the effect the picture turns that colour. Every presented frame is counted, with the renderer's painting
// flag at that moment.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/MultiProgramUI.h"
#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "engine/EffectRegistry.h"
#include "engine/GLTexture.h"
#include "masks/BrushMaskManagerView.h"
#include "masks/MaskManagerView.h"
#include "platform/base/RunLoop.h"
#include "platform/ui/Window.h"
#include "support/CompositeModel.h"
#include "support/GLTestContext.h"

namespace vl::test {

// The effect colour, opaque blue, and the picture's colour, an opaque orange.
inline constexpr Rgba kEffectColour = {0, 0, 255, 255};
inline constexpr Rgba kPhotoColour = {230, 120, 40, 255};

class SolidEffect : public MultiProgramUI {
public:
    SolidEffect() {
        loadWithShaderString(
            "precision highp float; varying vec2 TextureCoord; uniform sampler2D heroTexture;\n"
            "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }\n");
    }
    float getOpacity() override { return 1.0f; }
    void bindUniforms(View*) override {}
};

class PassThrough : public MultiProgramUI {
public:
    PassThrough() { loadWithShaderName("no_effect"); }
    float getOpacity() override { return 0.0f; }
    void bindUniforms(View*) override {}
};

template <typename T>
std::unique_ptr<MultiProgramUI> makeEffect() {
    return std::make_unique<T>();
}

// A texture's pixels, top row first, read through a frame buffer of its own.
inline ImagePtr readTexture(const GLTexture& texture, int width, int height) {
    return readTexture(texture.textureName(), width, height);
}

inline Rgba pixelAt(const Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(Rgba expected, Rgba actual, int tolerance = 2) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(expected[i] - actual[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "expected (" << +expected[0] << ", " << +expected[1] << ", " << +expected[2] << ", "
                   << +expected[3] << ") got (" << +actual[0] << ", " << +actual[1] << ", " << +actual[2] << ", "
                   << +actual[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

class DrawerTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        RunLoop::main().useVirtualClock(true);
        home_ = std::filesystem::temp_directory_path() /
                ("vistelune-h10-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        EffectRegistry::install({{"SOLID", makeEffect<SolidEffect>, nullptr, false, false, EffectExtra::None}},
                                makeEffect<PassThrough>, makeEffect<PassThrough>);

        view = EAGLView::create(Rect(0, 42, 320, 416), {640, 960}, WorkingImageFile(home_.string()));
        ASSERT_NE(view, nullptr);
        view->layoutSubviews();
        r = view->renderer();

        // As the main screen does: make, add, close, link both ways.
        shape = MaskManagerView::create(Rect(0, 0, 320, 52));
        view->addSubview(shape);
        shape->hide();
        r->setMaskManagerView(shape.get());
        shape->setRenderer(r);
        brush = BrushMaskManagerView::create(Rect(0, 0, 800, 52));
        view->addSubview(brush);
        brush->hide();
        r->setBrushMaskManagerView(brush.get());
        brush->setRenderer(r);

        // Then on screen, where the drawers' animations are drawn.
        window = std::make_shared<Window>(Size{320, 480}, 2);
        window->addSubview(view);

        view->layer().setPresentCallback([this](const ImagePtr& frame) {
            paintingAtPresent.push_back(r->getIsBrushMasking());
            view->setLayerContents(frame);
        });
        RunLoop::main().advance(1);
    }
    void TearDown() override {
        view->layer().setPresentCallback({});
        shape.reset();
        brush.reset();
        window.reset();
        view.reset();
        std::filesystem::remove_all(home_);
        GLTest::TearDown();
    }

    // Opens a photo of one colour and makes the solid effect current.
    void openPhoto(int width, int height) {
        r->openImage(solidImage(width, height, kPhotoColour), true);
        r->setEffect("SOLID", nullptr);
    }
    int presents() const { return static_cast<int>(paintingAtPresent.size()); }

    // The working image and the effect result as the renderer holds them, and the last composite at the image's size.
    ImagePtr working() { return readTexture(*r->bufferTexture(), imageWidth, imageHeight); }
    ImagePtr effect() { return readTexture(*r->preOpacityTexture(), imageWidth, imageHeight); }
    ImagePtr composite() { return r->renderComposite(); }
    ImagePtr paintedMask() {
        return readTexture(*brush->brushMaskManager()->maskTexture(), imageWidth, imageHeight);
    }

    // Touches through the window; points are GL view points.
    void touch(TouchPhase phase, Point inView) {
        window->handleTouches({{0, phase, {inView.x, inView.y + 42}}}, RunLoop::main().now());
        RunLoop::main().runPending();
    }

    std::filesystem::path home_;
    std::shared_ptr<Window> window;
    std::shared_ptr<EAGLView> view;
    ES2Renderer* r = nullptr;
    std::shared_ptr<MaskManagerView> shape;
    std::shared_ptr<BrushMaskManagerView> brush;
    std::vector<bool> paintingAtPresent;
};

}  // namespace vl::test
