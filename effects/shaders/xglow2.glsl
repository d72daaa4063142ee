// storage: enciphered
// LIGHT, fifth preset: a dreamy glow (the Orton look). A blur of the whole picture, brightened by screening it
// with itself, is laid over the sharp picture with a soft light and a warm tint, so that edges stay while the
// light turns soft. The Feature slider sets the glow's strength.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "glow.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    vec2 disc = 0.008 * max(size.x, size.y) / size;
    vec3 blur = discGlow(TextureCoord, disc, -1.0);
    vec3 bright = 1.0 - (1.0 - blur) * (1.0 - blur);
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    // Soft light of the bright blur over the picture.
    vec3 soft = mix(2.0 * c * bright + c * c * (1.0 - 2.0 * bright),
                    sqrt(c) * (2.0 * bright - 1.0) + 2.0 * c * (1.0 - bright), step(0.5, bright));
    vec3 dreamy = mix(soft, bright, 0.5) * vec3(1.03, 1.0, 0.94);
    gl_FragColor = vec4(clamp(mix(c, dreamy, mix(0.35, 0.9, radius)), 0.0, 1.0), 1.0);
}
