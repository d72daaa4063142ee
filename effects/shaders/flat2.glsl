// storage: enciphered
// FLATED, second preset: a flat poster. Each colour channel of the softened picture is cut into a few
// levels, as a screen print of few inks; no outlines. The Feature slider sets how few: eight levels to five.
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
    float levels = mix(7.0, 4.0, clamp(radius, 0.0, 1.0));
    // Cut in a lighter curve, so the shadows get as many levels as the lights.
    vec3 curve = sqrt(flatSoft);
    vec3 poster = quantise(curve, levels, 0.08);
    gl_FragColor = vec4(poster * poster, 1.0);
}
