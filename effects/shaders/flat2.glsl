// storage: enciphered
// FLATED, second preset: a flat poster, as a screen print of few inks and no outlines. The softened picture's
// tone is cut into a few levels and its colour, apart from the tone, into coarse steps that round small
// tints to none, so greys stay grey and skin keeps its hue. The Feature slider sets how few: eight levels to
// four.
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
    // Tone cut in a lighter curve, so the shadows get as many levels as the lights.
    float y = luma(flatSoft);
    float tone = quantise(sqrt(y), levels, 0.08);
    vec3 tint = (flatSoft - vec3(y)) * 1.4;
    vec3 inks = floor(tint * 6.0 + 0.5) / 6.0;
    gl_FragColor = vec4(clamp(vec3(tone * tone) + inks, 0.0, 1.0), 1.0);
}
