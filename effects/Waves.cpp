#include "effects/Waves.h"

namespace vl {

Waves::Waves() {
    loadWithBuiltInText("waves");
    modesAmount = 5;
    featuresAmount = 1;
    // The base sends "radius" from the Feature slider, which is the first one.
    setSliders({{.caption = "Feature", .value = &radius},
                {.caption = "Direction", .value = &direction, .uniform = "direction"}},
               0.7);
}

void Waves::initializeSlidersu(View* strip) {
    buildFeatureSlider(strip);
    buildSlider({540, 10, 230, 10}, "Direction", strip, &direction);
}

}  // namespace vl
