// storage: enciphered
// FLATED, third preset: psychedelic. The softened picture's tone bands are painted in a cycle of vivid hues
// (a cosine palette), the picture's own colour showing through a little, with black outlines. The Feature
// slider sets how many bands: six to twelve.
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
    float levels = mix(6.0, 12.0, clamp(radius, 0.0, 1.0));
    float band = quantise(luma(flatSoft), levels, 0.1);
    vec3 hue = 0.5 + 0.5 * cos(6.2831853 * (band * 1.7 + vec3(0.0, 0.33, 0.67)));
    // Dark bands stay dark, so the picture still reads.
    vec3 colour = mix(hue, flatSoft, 0.2) * (0.35 + 0.65 * sqrt(band));
    float ink = smoothstep(0.12, 0.3, flatEdge);
    gl_FragColor = vec4(colour * (1.0 - 0.85 * ink), 1.0);
}
