// storage: enciphered
// GRAIN: film grain, strongest in the mid-tones and none at pure black or white, so nothing clips. Fine grain
// is monochrome and small (about a thousandth of the picture's longer side); coarse grain is three times larger,
// clumped from two scales, with a little colour in it. The Feature slider sets the amount.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float unit = max(size.x, size.y);
    bool coarse = mode > 0.5;
    float grainSize = max(unit * (coarse ? 1.0 / 350.0 : 1.0 / 1100.0), 1.0);  // pixels
    vec2 g = TextureCoord * size / grainSize;
    float mono = valueNoise(g);
    if (coarse) mono = 0.65 * mono + 0.35 * valueNoise(2.3 * g + 17.0);
    // Value noise gathers around 0.5; stretched so that its spread is about that of a uniform noise.
    vec3 n = vec3(2.6 * (mono - 0.5));
    if (coarse) n += 0.35 * (vec3(hash12(floor(g) + 3.0), hash12(floor(g) + 5.0), hash12(floor(g) + 9.0)) - 0.5);
    float amount = (coarse ? 0.2 : 0.12) * radius;
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    // A grain moves a channel by a share of its distance to the nearer of black and white: most in the
    // mid-tones, never past either end.
    gl_FragColor = vec4(clamp(c + amount * n * 2.0 * min(c, 1.0 - c), 0.0, 1.0), 1.0);
}
