// storage: enciphered
// LINES, preset 6: concentric circles about the picture's middle, engraved as thick as the picture is dark.
#include "lines.glsl"

void main() {
    float ink = lineAt(length(lineSpace()), coverage(darkness(pictureColour())));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
