// storage: enciphered
// LINES, preset 11: diagonal lines rising to the right in the picture's own colour on white paper.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    vec3 c = pictureColour();
    float ink = lineAt((s.x - s.y) * 0.7071068, coverage(darkness(c) * 0.8 + 0.2));
    gl_FragColor = vec4(mix(paper, c * 0.9, ink), 1.0);
}
