// storage: enciphered
// LIGHT, fourth preset: bloom. The highlights, blurred over a disc of up to 0.9 % of the picture's longer side
// (the Feature slider sets the disc), are screened back over the picture, so that lamps, sky and shine spill
// light into their surroundings.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "glow.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    vec2 disc = mix(0.003, 0.009, radius) * max(size.x, size.y) / size;
    vec3 bloom = discGlow(TextureCoord, disc, 0.45);
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    gl_FragColor = vec4(1.0 - (1.0 - c) * (1.0 - min(bloom * 2.2, 1.0)), 1.0);
}
