// ENHANCER: Enhance adds tonal contrast around mid-grey and colour together (negative gives a soft, muted
// look); Brightness lifts or lowers the tones between black and white. Both work on luma, so hues hold.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float boost;
uniform float bright;

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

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
    float y = clamp(dot(c, lumaWeights), 0.0, 1.0);

    float s = y * y * (3.0 - 2.0 * y);
    float y1 = y + 0.6 * boost * (s - y);
    float y2 = y1 + 0.7 * bright * y1 * (1.0 - y1);

    vec3 t = vec3(y2) + (c - vec3(y)) * (1.0 + 0.5 * boost);
    float knee = max(0.75, min(gamutUse(c, y), 1.0));
    gl_FragColor = vec4(fitGamut(t, y2, knee), 1.0);
}
