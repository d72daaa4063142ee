// storage: enciphered
// LINES, preset 10: bold black vertical bars over the colour picture, clearing away in its highlights.
#include "lines.glsl"

void main() {
    vec3 c = pictureColour();
    float ink = lineAt(lineSpace().x, coverage(pow(darkness(c), 0.7)));
    gl_FragColor = vec4(c * (1.0 - 0.9 * ink), 1.0);
}
