// Reading a curve image (tools/resgen/Curves.cpp): 256 levels across, one curve per pixel row, the row picked
// by its texture coordinate "curveCoord" counted from the bottom. Put in by the catalogue build where a text
// says #include "curves.glsl", after its precision statement.

uniform sampler2D curveTexture;
uniform float curveCoord;

const float curveLevels = 256.0;
const float curveRows = 256.0;

// The centre of the pixel row "curveCoord" falls in: linear filtering then never mixes two curves.
float curveRowCentre() {
    return (clamp(floor(curveCoord * curveRows), 0.0, curveRows - 1.0) + 0.5) / curveRows;
}

// Each channel through its own curve of the row. Levels are read at their pixel centres, so linear filtering
// interpolates between neighbouring levels of the one curve.
vec3 curveLookup(vec3 c) {
    float row = curveRowCentre();
    vec3 x = clamp(c, 0.0, 1.0) * ((curveLevels - 1.0) / curveLevels) + 0.5 / curveLevels;
    return vec3(texture2D(curveTexture, vec2(x.r, row)).r,
                texture2D(curveTexture, vec2(x.g, row)).g,
                texture2D(curveTexture, vec2(x.b, row)).b);
}
