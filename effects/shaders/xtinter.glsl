// TINTER: colour balance in linear light. Each slider scales its channel by up to one stop either way, and
// the colour is then brought back to its old luminance, so a tint never brightens or darkens the picture.
// The tint fades out over the brightest tones: near white there is no room for colour, and a tint that had
// to be squeezed there would leave blown whites standing out against tinted near-whites.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float red;
uniform float green;
uniform float blue;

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

    float strength = 1.0 - smoothstep(0.6, 1.0, y);
    vec3 t = lin * mix(vec3(1.0), exp2(vec3(red, green, blue)), strength);
    t *= y / max(dot(t, lumaWeights), 1e-8);
    float knee = max(0.75, min(gamutUse(lin, y), 1.0));
    vec3 fitted = fitGamut(t, y, knee);
    gl_FragColor = vec4(clamp(toDisplay(fitted), 0.0, 1.0), 1.0);
}
