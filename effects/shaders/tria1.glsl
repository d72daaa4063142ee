// storage: enciphered
// LINES, preset 13: a triangle screen: black triangles on white paper, each scaled about its middle to
// cover as much of its place as the picture is dark.
#include "lines.glsl"

void main() {
    vec2 s = lineSpace();
    // A lattice of rhombi of side one period, each split into two triangles.
    vec2 f = fract(vec2(s.x - s.y * 0.5773503, s.y * 1.1547005));
    vec3 corners = f.x + f.y > 1.0 ? vec3(1.0 - f.x, 1.0 - f.y, f.x + f.y - 1.0) : vec3(f.x, f.y, 1.0 - f.x - f.y);
    float inner = min(corners.x, min(corners.y, corners.z));  // 1/3 at the middle, 0 on the sides
    float share = coverage(darkness(pictureColour()));
    float side = (1.0 - sqrt(share)) / 3.0;
    float w = 0.6 * linePixel();
    float ink = smoothstep(side - w, side + w, inner) * min(share / w, 1.0);
    gl_FragColor = vec4(paper * (1.0 - 0.93 * ink), 1.0);
}
