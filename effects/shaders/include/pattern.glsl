// Shared helpers of the pattern and light shaders, put in by the catalogue build where a text says
// #include "pattern.glsl". Helpers a shader does not call cost nothing.

const float pi = 3.14159265;

// Pseudo-random values in [0, 1) for a cell index; no sine, so they stay even for indices in the thousands.
float hash12(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

vec2 hash22(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.xx + p3.yz) * p3.zy);
}

// Smooth value noise in [0, 1): hashed cell corners blended with a smooth step.
float valueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = p - i;
    f = f * f * (3.0 - 2.0 * f);
    float a = hash12(i), b = hash12(i + vec2(1.0, 0.0));
    float c = hash12(i + vec2(0.0, 1.0)), d = hash12(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

// The 2 x 2 Bayer matrix for a cell index: 0, 1/4, 2/4 or 3/4.
float bayerLevel2(vec2 a) {
    a = floor(a);
    return fract(a.x / 2.0 + a.y * a.y * 0.75);
}

// Ordered-dither thresholds for a cell index from the 4 x 4 Bayer matrix, evenly spread in (0, 1).
float bayer4(vec2 a) { return bayerLevel2(0.5 * a) * 0.25 + bayerLevel2(a) + 0.03125; }

// Turns a vector by angle a (counter-clockwise).
vec2 turned(vec2 v, float a) {
    float c = cos(a), s = sin(a);
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

// A texture coordinate folded back into the picture, so that what is pushed past an edge shows the picture
// mirrored instead of a smear of the edge's pixels.
vec2 mirroredInside(vec2 q) { return 1.0 - abs(1.0 - abs(q)); }
