// storage: enciphered
// LINES, preset 8: thin black horizontal lines printed over the colour picture, heavier in its shadows.
#include "lines.glsl"

void main() {
    vec3 c = pictureColour();
    float ink = lineAt(lineSpace().y, 0.7 * coverage(darkness(c)));
    gl_FragColor = vec4(c * (1.0 - 0.85 * ink), 1.0);
}
