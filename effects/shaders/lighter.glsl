// storage: enciphered
// FLATED, fourth preset: light and airy. The softened picture is cut into a few bands, its mid-tones and
// shadows opened up on a high-key curve (blacks only a little lifted, so it keeps its depth) in pastel
// colour, with fine blue-grey outlines. The Feature slider sets how far it is opened.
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
    float open = mix(0.35, 0.6, clamp(radius, 0.0, 1.0));
    float y = luma(flatSoft);
    float banded = quantise(y, 5.0, 0.15);
    float high = 0.06 + 0.94 * pow(banded, 1.0 - open);
    vec3 colour = clamp(vec3(high) + (flatSoft - vec3(y)) * 0.75, 0.0, 1.0);
    float ink = smoothstep(0.12, 0.35, flatEdge);
    gl_FragColor = vec4(mix(colour, vec3(0.45, 0.5, 0.58), 0.7 * ink), 1.0);
}
