// storage: enciphered
// RECOLOR: five colour remaps, each a rule on hue and chroma in Oklab (lightness kept):
//   0 autumn (foliage turns orange and red, the light golden), 1 teal and orange (every hue drawn to the
//   nearer of the two, shadows teal and highlights orange),
//   2 infrared (foliage magenta, reds golden, as false-colour film), 3 complementary hues,
//   4 red accent (reds kept, all else grey).
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;

#include "colour.glsl"
#include "oklab.glsl"

const float PI = 3.14159265;
const float DEG = PI / 180.0;

// The signed turn from one hue to another, the short way round (-pi to pi).
float turn(float from, float to) { return mod(to - from + PI, 2.0 * PI) - PI; }

// 1 at the centre hue, easing to 0 at halfWidth away.
float band(float h, float centre, float halfWidth) { return 1.0 - smoothstep(0.0, halfWidth, abs(turn(centre, h))); }

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    // Display values squared stand in for linear light: close enough for turning hues, and far cheaper.
    vec3 lab = linearToOklab(c * c);
    float chroma = length(lab.yz);
    // Grey has no hue; atan(0, 0) is not defined.
    float h = chroma > 1e-6 ? atan(lab.z, lab.y) : 0.0;
    float newH = h;
    float gain = 1.0;
    vec2 tint = vec2(0.0);  // added to a and b after the turn
    if (mode < 0.5) {
        float foliage = band(h, 135.0 * DEG, 70.0 * DEG);
        newH = h + turn(h, 45.0 * DEG) * foliage * 0.9;
        gain = 1.0 + 0.35 * foliage;
        tint = vec2(0.012, 0.03) * smoothstep(0.2, 0.8, lab.x);
    } else if (mode < 1.5) {
        float toWarm = turn(h, 55.0 * DEG), toCool = turn(h, 215.0 * DEG);
        float nearer = abs(toWarm) < abs(toCool) ? toWarm : toCool;
        // Hues halfway between the poles stay put, so a gradient through them does not jump.
        float sure = smoothstep(0.0, 35.0 * DEG, abs(abs(toWarm) - abs(toCool)));
        newH = h + nearer * 0.8 * sure;
        gain = 1.15;
        tint = mix(vec2(-0.035, -0.02), vec2(0.02, 0.035), smoothstep(0.25, 0.8, lab.x));
    } else if (mode < 2.5) {
        float foliage = band(h, 135.0 * DEG, 60.0 * DEG);
        float reds = band(h, 35.0 * DEG, 35.0 * DEG);
        newH = h + turn(h, -15.0 * DEG) * foliage + turn(h, 95.0 * DEG) * reds * 0.8;
        gain = 1.0 + 0.4 * foliage;
        lab.x += 0.08 * foliage * min(chroma * 8.0, 1.0);
    } else if (mode < 3.5) {
        newH = h + PI;
    } else {
        gain = 1.2 * band(h, 22.0 * DEG, 32.0 * DEG);
    }
    vec3 moved = vec3(lab.x, chroma * gain * cos(newH) + tint.x, chroma * gain * sin(newH) + tint.y);
    vec3 col = sqrt(max(oklabToLinear(moved), 0.0));
    float y = clamp(dot(col, lumaWeights), 0.0, 1.0);
    gl_FragColor = vec4(fitGamut(col, y, 0.85), 1.0);
}
