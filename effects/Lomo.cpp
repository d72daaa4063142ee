/*
 * Gives one program its colour settings by preset: the first five rows send a curve coordinate,
 * the next five a contrast for each channel.
 */
#include "effects/Lomo.h"

#include <array>

#include "effects/CurveRows.h"

namespace vl {

namespace {

// Curve rows of "tinta.png" for modes 0 to 4.
constexpr std::array<float, 5> lomo2 = {0.41f, 0.38f, 0.35f, 0.55f, 0.73f};

struct ContrastTriple {
    float red, green, blue;
};

// Modes 5 to 9.
constexpr std::array<ContrastTriple, 5> contrasts = {{
    {5.0f, 5.0f, 1.0f},
    {4.0f, 2.0f, 1.0f},
    {1.0f, 2.5f, 4.0f},
    {3.0f, 1.5f, 4.0f},
    {1.0f, 4.0f, 1.5f},
}};

}  // namespace

Lomo::Lomo() {
    loadWithBuiltInText("lomox");
    modesAmount = 10;
}

void Lomo::putValues() {
    MultiProgramUI::putValues();
    // The two tables count as one list of ten rows, so a row added to either moves the limit with
    // it.
    const size_t row = tableRow(presetIndex(mode), lomo2.size() + contrasts.size());
    if (row < lomo2.size()) {
        setUniform("curveCoord", lomo2[row]);
        return;
    }
    // Contrast rows start after the curve rows: row 7 reads contrasts[2], which sends 1.0, 2.5 and
    // 4.0, while row 2 has already returned with 0.35.
    const ContrastTriple& c = contrasts[row - lomo2.size()];
    setUniform("redContrast", c.red);
    setUniform("greenContrast", c.green);
    setUniform("blueContrast", c.blue);
}

}  // namespace vl
