// storage: enciphered
// LINES, preset 4: cross-hatching: one diagonal set of lines for every tone, the crossing set only in the
// darker half, black on white paper.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    float dark = darkness(pictureColour());
    float first = lineAt((s.x - s.y) * 0.7071068, 0.75 * coverage(dark));
    float second = lineAt((s.x + s.y) * 0.7071068, 0.75 * coverage(max(dark - 0.45, 0.0) * 1.8));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * max(first, second)), 1.0);
}
