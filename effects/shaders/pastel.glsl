// storage: enciphered
// PASTEL, presets 1 to 5: airy matte fades. The picture is brightened, its colour drained by half, its
// contrast softened and its blacks lifted towards a pale ink, with the paper taking a breath of that ink:
//   0 cream matte, 1 rose haze, 2 mint, 3 lavender, 4 peach.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;

#include "colour.glsl"

// The ink (rgb) and how far the blacks lift towards it (a).
vec4 presetInk(float m) {
    if (m < 0.5) return vec4(1.0, 0.95, 0.86, 0.17);
    if (m < 1.5) return vec4(1.0, 0.76, 0.82, 0.24);
    if (m < 2.5) return vec4(0.74, 1.0, 0.87, 0.22);
    if (m < 3.5) return vec4(0.84, 0.78, 1.0, 0.24);
    return vec4(1.0, 0.84, 0.70, 0.21);
}

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec4 ink = presetInk(mode);
    vec3 bright = pow(max(c, 0.0), vec3(0.78));
    float y = dot(bright, lumaWeights);
    vec3 col = mix(bright, vec3(y), 0.5 + 0.1 * step(0.5, mode));
    col = mix(vec3(0.55), col, 0.82);
    col = ink.a * ink.rgb + (1.0 - ink.a) * col;
    col *= mix(vec3(1.0), ink.rgb, 0.18);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
