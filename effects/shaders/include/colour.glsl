// Shared colour helpers of the adjustment shaders, put in by the catalogue build where a text says
// #include "colour.glsl". Helpers a shader does not call cost nothing.

// Rec. 709 luma weights, for linear and for display values alike.
const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

// sRGB display values to linear light and back.
vec3 toLinear(vec3 c) {
    vec3 curve = pow((max(c, 0.0) + 0.055) / 1.055, vec3(2.4));
    return mix(c / 12.92, curve, step(0.04045, c));
}

vec3 toDisplay(vec3 x) {
    x = max(x, 0.0);
    vec3 curve = 1.055 * pow(max(x, 1e-10), vec3(1.0 / 2.4)) - 0.055;
    return mix(x * 12.92, curve, step(0.0031308, x));
}

// How far a colour reaches out of the RGB cube around its luma y (1 = on the cube's surface), and the colour
// pulled back towards y with a soft knee from `knee` on, keeping hue and luma.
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
