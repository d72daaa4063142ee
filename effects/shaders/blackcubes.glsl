// storage: enciphered
// LINES, preset 14: a square screen: black squares on white paper, each as large as the picture is dark.
#include "lines.glsl"

void main() {
    vec2 f = abs(fract(lineSpace()) - 0.5) * 2.0;
    float share = coverage(darkness(pictureColour()));
    float w = 2.0 * linePixel();
    float ink = (1.0 - smoothstep(sqrt(share) - w, sqrt(share) + w, max(f.x, f.y))) * min(share / w, 1.0);
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
