#pragma once

// What the tests of MATCH, BLEND, TEXTURES and GLASS share: the renderer with a slides bar for the effects'
// controls, an effect chosen by name, the picture as shown, and a measure of how far two pictures lie apart.

#include <cmath>
#include <memory>

#include "engine/RendererTestFixture.h"

namespace vl::test {

// The mean difference of the colour bytes, in steps of 255.
inline double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]);
    return sum / (3.0 * a.pixelWidth() * a.pixelHeight());
}

class SecondImageTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    }
    void TearDown() override {
        r->setEffect("INPUT", bar.get());  // the effect goes before the bar its controls are in
        RendererTest::TearDown();
    }

    template <class T>
    T* choose(const char* name) {
        r->setEffect(name, bar.get());
        return dynamic_cast<T*>(r->currentEffect());
    }
    // The composite as it stands, at full opacity, read back.
    ImagePtr composite() {
        r->renderImage(true);
        return r->lastReadBack();
    }
    // The effect's passes, then the composite.
    ImagePtr shown() {
        r->renderImage(false);
        return composite();
    }

    ViewPtr bar;
};

}  // namespace vl::test
