#pragma once

// What the renderer, dispatch and GL view tests share: a GL view of the main screen's size (320 x 416 points
// at scale 2) with its renderer, the effect table installed, a folder of its own for the working-image file,
// test effects and stand-ins for the two mask panels.

#include <GLES2/gl2.h>

#include <cstring>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/MultiProgramUI.h"
#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "engine/EffectRegistry.h"
#include "engine/GLTexture.h"
#include "engine/MaskLinks.h"
#include "masks/MaskManager.h"
#include "shell/EditorLinks.h"
#include "support/GLTestContext.h"

namespace vl::test {

// A texture's pixels, top row first, read through a frame buffer of its own.
inline ImagePtr readTexture(const GLTexture& texture, int width, int height) {
    return readTexture(texture.textureName(), width, height);
}

// A test effect drawing one fragment text per pass; a pass beyond the list has no program.
class ScriptedEffect : public MultiProgramUI {
public:
    static inline std::vector<std::string> passTexts;  // the next effect's texts, pass 1 first
    static inline float totalPasses = 1.0f;
    static inline float opacity = 1.0f;
    static inline std::vector<int> passesSeen;          // every setCurrentPass, across effects

    ScriptedEffect() : texts_(passTexts) { load(1); }
    float getTotalPasses() override { return totalPasses; }
    void setCurrentPass(int pass) override {
        passesSeen.push_back(pass);
        if (pass != actualPass) load(pass);
        MultiProgram::setCurrentPass(pass);
    }
    float getOpacity() override { return opacity; }
    void bindUniforms(View*) override {}

    static void resetScript(std::vector<std::string> texts, float passes = 1.0f) {
        passTexts = std::move(texts);
        totalPasses = passes;
        opacity = 1.0f;
        passesSeen.clear();
    }

private:
    void load(int pass) {
        destroyShader();
        if (pass >= 1 && pass <= static_cast<int>(texts_.size())) loadWithShaderString(texts_[pass - 1]);
        actualPass = pass;
    }
    std::vector<std::string> texts_;
};

// A fragment text writing one opaque colour.
inline std::string solidText(float r, float g, float b) {
    return "precision highp float; varying vec2 TextureCoord; uniform sampler2D heroTexture;\n"
           "void main() { gl_FragColor = vec4(" +
           std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", 1.0); }\n";
}

// The shape-mask panel with the real mask manager.
class TestShapePanel : public ShapeMaskPanel {
public:
    MaskManager manager;
    bool show = false;
    bool invert = false;
    int resets = 0;
    int pushedAway = 0;
    bool showMask() const override { return show; }
    bool modeMask() const override { return invert; }
    ShapeMaskModel* maskManager() override { return &manager; }
    void reset(float w, float h) override {
        ++resets;
        manager.reset(w, h);
        show = invert = false;
    }
    void hideMore() override {
        ++pushedAway;
        show = false;
    }
};

// The brush panel with a mask texture and a dab texture of the test's choice.
class TestBrushPanel : public BrushMaskPanel, public BrushMaskModel {
public:
    std::shared_ptr<GLTexture> mask;
    std::shared_ptr<GLTexture> brush;
    float size = 150;
    bool invert = false;
    int pushedAway = 0;
    bool modeMask() const override { return invert; }
    BrushMaskModel* brushMaskManager() override { return this; }
    void reset(float w, float h) override {
        mask = GLTexture::textureWithTile(nullptr, w, h);  // transparent, image-sized
    }
    void hideMore() override { ++pushedAway; }
    GLTexture* maskTexture() override { return mask.get(); }
    GLTexture* brushTexture() override { return brush.get(); }
    float brushSize() const override { return size; }
};

// The editor's links, with the alerts recorded instead of shown.
class RecordingLinks : public EditorLinks {
public:
    struct Alert {
        std::string title, message;
    };
    std::vector<Alert> alerts;
    void alert(const std::string& title, const std::string& message, const std::string&) override {
        alerts.push_back({title, message});
    }
};

class RendererTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        home_ = std::filesystem::temp_directory_path() /
                ("vistelune-h7-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        installEffectDispatch();
        view = EAGLView::create(Rect(0, 42, 320, 416), {640, 960}, WorkingImageFile(home_.string()));
        ASSERT_NE(view, nullptr);
        view->layoutSubviews();
        r = view->renderer();
        r->setLinks(&links);
    }
    void TearDown() override {
        view.reset();
        std::filesystem::remove_all(home_);
        GLTest::TearDown();
    }

    std::string documentsFile() const { return r->workingImageFile().path(); }
    // The last presented frame of the GL view: 640 x 832 pixels, top row first.
    ImagePtr screen() { return view->layer().contents(); }
    ImagePtr preOpacity() { return readTexture(*r->preOpacityTexture(), imageWidth, imageHeight); }
    // The last composite at the image's size: what the screen shows, as a final render would bake it.
    ImagePtr present() { return r->renderComposite(); }

    // Installs the dispatch table plus test rows after the real ones.
    static void addRows(std::vector<EffectRow> extra) {
        installEffectDispatch();
        std::vector<EffectRow> rows = EffectRegistry::rows();
        rows.insert(rows.end(), extra.begin(), extra.end());
        const EffectFactory input = EffectRegistry::find("INPUT")->make;
        EffectRegistry::install(std::move(rows), input, input);
    }

    std::filesystem::path home_;
    RecordingLinks links;
    std::shared_ptr<EAGLView> view;
    ES2Renderer* r = nullptr;
};

template <typename T>
std::unique_ptr<MultiProgramUI> makeEffect() {
    return std::make_unique<T>();
}

}  // namespace vl::test
