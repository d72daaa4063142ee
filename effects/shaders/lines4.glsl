// storage: enciphered
// LINES, preset 5: wavy engraving: horizontal lines swinging in slow waves, black on white paper, as thick as the
// picture is dark.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    float ink = lineAt(s.y + 0.3 * sin(s.x * 0.9), coverage(darkness(pictureColour())));
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
