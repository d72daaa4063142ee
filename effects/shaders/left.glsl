// storage: enciphered
// LINES, preset 12: black diagonal lines falling to the right over the colour picture.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    vec3 c = pictureColour();
    float ink = lineAt((s.x + s.y) * 0.7071068, 0.8 * coverage(darkness(c)));
    gl_FragColor = vec4(c * (1.0 - 0.85 * ink), 1.0);
}
