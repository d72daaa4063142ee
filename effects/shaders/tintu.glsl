// storage: enciphered
// TINT, presets 9 to 17: colour looks blended over the photo with the prologue's functions. Follows the
// prologue `introtinta`, which declares the textures, "mode" and the blend functions; the row uniforms never
// reach this program.

const vec3 lumaWeights709 = vec3(0.2125, 0.7154, 0.0721);

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights709);
    float tone = smoothstep(0.05, 0.95, y);
    float look = floor(mode - 8.0 + 0.5);
    vec3 o;
    if (look < 0.5) {
        // Golden hour: a warm soft light.
        o = ContrastSaturationBrightness(mix(c, SoftLight(c, vec3(1.0, 0.68, 0.34)), 0.85), 1.0, 1.1, 1.0);
    } else if (look < 1.5) {
        // Teal and orange: cool shadows, warm highlights, each laid on as a soft light around neutral grey.
        vec3 split = vec3(0.5) + (1.0 - tone) * (1.0 - tone) * vec3(-0.3, -0.02, 0.24)
                   + tone * tone * vec3(0.32, 0.08, -0.28);
        o = ContrastSaturationBrightness(SoftLight(c, split), 1.0, 1.1, 1.05);
    } else if (look < 2.5) {
        // Moonlight: drained, blue and a little harder.
        o = ContrastSaturationBrightness(Multiply(Desaturate(c, 0.45).rgb, vec3(0.78, 0.88, 1.0)), 1.08, 0.8, 1.1);
    } else if (look < 3.5) {
        // Rose: shadows lifted towards pink under a pink soft light.
        o = SoftLight(Screen(c, vec3(0.2, 0.03, 0.1)), vec3(0.7, 0.42, 0.54));
    } else if (look < 4.5) {
        // Emerald: a green overlay.
        o = mix(c, Overlay(c, vec3(0.3, 0.68, 0.44)), 0.8);
    } else if (look < 5.5) {
        // Lavender: violet soft light with milky blacks.
        o = LevelsControl(mix(c, SoftLight(c, vec3(0.74, 0.56, 1.0)), 0.8), 0.0, 1.0, 1.0, 0.06, 1.0);
    } else if (look < 6.5) {
        // Sunset: purple shadows, orange highlights.
        vec3 split = vec3(0.5) + (1.0 - tone) * vec3(0.02, -0.18, 0.14) + tone * vec3(0.26, 0.06, -0.26);
        o = mix(c, Overlay(c, split), 0.85);
    } else if (look < 7.5) {
        // Arctic: cold, half drained, blue-lifted shadows.
        o = ContrastSaturationBrightness(Screen(Desaturate(c, 0.6).rgb, vec3(0.0, 0.1, 0.22)), 1.0, 1.0, 1.12);
    } else {
        // Vintage: faded blacks and whites, a warm cast, gentler colour.
        vec3 faded = LevelsControl(c, 0.0, 1.1, 1.0, 0.08, 0.92);
        o = ContrastSaturationBrightness(mix(faded, SoftLight(faded, vec3(0.96, 0.8, 0.56)), 0.8), 1.0, 0.85, 1.0);
    }
    gl_FragColor = vec4(clamp(o, 0.0, 1.0), 1.0);
}
