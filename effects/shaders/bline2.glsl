// storage: enciphered
// LINES, preset 7: horizontal lines in the picture's own colour on white paper.
#include "lines.glsl"

void main() {
    vec3 c = pictureColour();
    float ink = lineAt(lineSpace().y, coverage(darkness(c) * 0.8 + 0.2));
    gl_FragColor = vec4(mix(paper, c * 0.9, ink), 1.0);
}
