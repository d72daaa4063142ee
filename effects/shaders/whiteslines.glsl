// storage: enciphered
// LINES, preset 9: scratchboard: white horizontal lines cut into black, as wide as the picture is bright.
#include "lines.glsl"

void main() {
    float ink = lineAt(lineSpace().y, coverage(1.0 - darkness(pictureColour())));
    gl_FragColor = vec4(mix(vec3(0.04), paper, ink), 1.0);
}
