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

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

vec3 toLinear(vec3 c) {
    vec3 curve = pow((max(c, 0.0) + 0.055) / 1.055, vec3(2.4));
    return mix(c / 12.92, curve, step(0.04045, c));
}

vec3 toDisplay(vec3 x) {
    x = max(x, 0.0);
    vec3 curve = 1.055 * pow(max(x, 1e-10), vec3(1.0 / 2.4)) - 0.055;
    return mix(x * 12.92, curve, step(0.0031308, x));
}

float gamutUse(vec3 c, float y) {
    vec3 d = c - vec3(y);
    vec3 u = max(d / max(1.0 - y, 1e-6), -d / max(y, 1e-6));
    return max(max(u.r, u.g), u.b);
}

vec3 fitGamut(vec3 c, float y, float knee) {
    float u = gamutUse(c, y);
    if (u <= knee) return clamp(c, 0.0, 1.0);
    float room = 1.0 - knee;
    float e = (u - knee) / max(room, 1e-6);
    float fitted = knee + room * e / (1.0 + e);
    return clamp(vec3(y) + (c - vec3(y)) * (fitted / u), 0.0, 1.0);
}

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
