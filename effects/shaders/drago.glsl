// storage: enciphered
// TMO: adaptive logarithmic tone mapping after Drago et al. (2003), on linear luminance.
//   Ld = log(1 + Lw) / log(1 + Lmax) * log(10) / log(2 + 8 (Lw / Lmax)^(log(bias) / log(0.5)))
// The picture's white is taken as the scene's maximum luminance Lmax, and White Level sets Lmax (the range
// the picture is assumed to span): up to 15 compresses highlights and opens shadows, below 0 the curve
// turns over and expands instead. At Lmax -> 0 the log mapping tends to identity. Bias runs 0.5 .. 2
// (1 = no bias term). Saturation is the exponent of the colour ratios, 0.4 .. 1.6.
// Scene statistics come from the sliders alone: no sampling, one texture read.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float red;     // White Level
uniform float blue;    // Bias
uniform float green;   // Saturation

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 lin = toLinear(c);
    float y = clamp(dot(lin, lumaWeights), 0.0, 1.0);

    float lmax = exp2(4.0 * red) - 1.0;
    // log(1 + lmax y) / log(1 + lmax): its first-order series near lmax = 0, where the quotient is 0 / 0.
    float logPart = abs(lmax) < 0.01
        ? y * (1.0 + 0.5 * lmax * (1.0 - y))
        : log(1.0 + lmax * y) / log(1.0 + lmax);
    float exponent = log(exp2(blue)) / log(0.5);
    float base = log(2.0 + 8.0 * pow(max(y, 1e-6), exponent)) / log(10.0);
    float ld = clamp(logPart / base, 0.0, 1.0);

    // Colour ratios to luminance, raised to the saturation exponent, then scaled to the mapped luminance.
    vec3 ratio = pow(max(lin / max(y, 1e-6), 1e-6), vec3(1.0 + 0.6 * green));
    vec3 t = ratio * (ld / max(dot(ratio, lumaWeights), 1e-6));
    float knee = max(0.75, min(gamutUse(lin, y), 1.0));
    vec3 fitted = fitGamut(t, ld, knee);
    gl_FragColor = vec4(clamp(toDisplay(fitted), 0.0, 1.0), 1.0);
}
