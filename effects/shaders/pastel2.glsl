// storage: enciphered
// PASTEL, presets 6 to 20 (modes 5 to 19), after the prologue intropastel: pastel split tones walking round the
// colour wheel. The colour is drained to a whisper and the picture brightened; its shadows are screened with a
// pale ink and its highlights multiplied with a paler one, the complementary hue on even steps and the same
// hue, washed over the whole picture, on odd ones.

vec3 hueColour(float hue, float saturation, float value) {
    vec3 p = abs(fract(vec3(hue) + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return value * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), saturation);
}

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float k = clamp(floor(mode + 0.5) - 5.0, 0.0, 14.0);
    float odd = mod(k, 2.0);
    float hue = k / 15.0;
    vec3 shadowInk = hueColour(hue, 0.32, 0.95);
    vec3 lightInk = hueColour(hue + 0.5 * (1.0 - odd), 0.16, 1.0);

    vec3 bright = pow(max(c, 0.0), vec3(0.72));
    float y = dot(bright, vec3(0.2126, 0.7152, 0.0722));
    vec3 col = mix(bright, vec3(y), 0.6);
    col = BlendOpacity(shadowInk, col, Screen, 0.5 * (1.0 - y) + 0.12);
    col = BlendOpacity(lightInk, col, Multiply, 0.6 * y);
    col = BlendOpacity(shadowInk, col, Normal, 0.12 * odd);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
