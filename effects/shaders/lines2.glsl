// storage: enciphered
// LINES, preset 3: diagonal engraved lines rising to the right, black on white paper.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    float ink = lineAt((s.x - s.y) * 0.7071068, coverage(darkness(pictureColour())));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
