// storage: enciphered
// LINES, preset 5: relief lines: thin horizontal lines lifted by the darkness under them, so that the
// picture stands out of the paper as a landscape of lines.
#include "lines.glsl"

void main() {
    float dark = darkness(pictureColour());
    float ink = lineAt(lineSpace().y + 0.9 * dark, coverage(0.2 + 0.35 * dark));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
