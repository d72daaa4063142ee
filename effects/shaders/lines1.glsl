// storage: enciphered
// LINES, preset 2: vertical engraved lines, black on white paper, as thick as the picture is dark.
#include "lines.glsl"

void main() {
    float ink = lineAt(lineSpace().x, coverage(darkness(pictureColour())));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
