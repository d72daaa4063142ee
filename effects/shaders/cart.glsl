// storage: enciphered
// FLATED, first preset: a cartoon. The softened picture's tone is cut into a few flat bands while its colour
// keeps its hue, a little richer, and its edges are inked in black. The Feature slider sets how flat: from
// eight bands to four.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"
#include "flat.glsl"

void main() {
    readNeighbourhood();
    float levels = mix(8.0, 4.0, clamp(radius, 0.0, 1.0));
    float y = luma(flatSoft);
    float banded = quantise(y, levels, 0.12);
    vec3 chroma = (flatSoft - vec3(y)) * 1.3;
    vec3 colour = clamp(vec3(banded) + chroma, 0.0, 1.0);
    float ink = smoothstep(0.1, 0.3, flatEdge);
    gl_FragColor = vec4(colour * (1.0 - 0.9 * ink), 1.0);
}
