// storage: enciphered
// FLATED, fourth preset: light and airy. The softened picture is lifted towards white in pastel colour and cut
// into a few pale bands, with fine blue-grey outlines. The Feature slider sets how far it is lifted.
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
    float lift = mix(0.25, 0.5, clamp(radius, 0.0, 1.0));
    float y = luma(flatSoft);
    float banded = quantise(y, 4.0, 0.15);
    vec3 pastel = vec3(banded) + (flatSoft - vec3(y)) * 0.8;
    vec3 colour = 1.0 - (1.0 - clamp(pastel, 0.0, 1.0)) * (1.0 - lift);
    float ink = smoothstep(0.12, 0.35, flatEdge);
    gl_FragColor = vec4(mix(colour, vec3(0.45, 0.5, 0.58), 0.7 * ink), 1.0);
}
