// storage: enciphered
// AUTO, preset 2: auto white balance and exposure. The channels are balanced against the light's colour
// (judged by the picture's mean and its brightest point), then the exposure is set in linear light so its
// mean luma sits at mid-grey, with a soft shoulder that keeps the highlights.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "colour.glsl"
#include "autostats.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 mean, spread, brightest;
    pictureStatistics(mean, spread, brightest);
    vec3 gains = whiteBalanceGains(mean, brightest, 0.9);
    float meanLight = dot(roughlyLinear(mean) * gains, lumaWeights);
    float exposure = clamp(0.22 / max(meanLight, 1e-3), 0.35, 5.0);
    vec3 x = roughlyLinear(c) * gains * exposure;
    // Reinhard's shoulder with its white at 4: mid-grey lands near 0.18, and only a light four times white clips.
    vec3 shouldered = x * (1.0 + x / 16.0) / (1.0 + x);
    gl_FragColor = vec4(clamp(roughlyDisplay(shouldered), 0.0, 1.0), 1.0);
}
