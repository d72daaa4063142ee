// Local tone helpers of the clarity and local-contrast shaders, put in by the catalogue build where a text says
// #include "localtone.glsl". Needs "heroTexture", "width" and "height" declared and colour.glsl put in first.

// A reach of `fraction` of the picture's longer side, in texture units along each axis, so a disc stays round
// and the look is the same at every working size.
vec2 reachOf(float fraction) {
    float side = max(max(width, height), 1.0);
    return vec2(fraction * side / max(width, 1.0), fraction * side / max(height, 1.0));
}

// One tap of a bilateral mean: its luma weighted by how near it lies to the centre's, with Tukey's biweight
// (1 - d^2 / 5 sigma^2)^2, the robust-statistics match of a Gaussian of width sigma that needs no exponential;
// the weight is added to total.
float bilateralTap(vec2 q, float centre, float falloff, inout float total) {
    float l = dot(texture2D(heroTexture, q).rgb, lumaWeights);
    float t = max(1.0 - falloff * (l - centre) * (l - centre), 0.0);
    total += t * t;
    return t * t * l;
}

// The luma around p, edge-aware: five taps on a golden-angle spiral over a disc of `reach`, each weighted by
// how near its luma lies to the centre's `centre` (a one-pass bilateral base layer). Strong edges then cast
// no halo, and the texture left over by base subtraction is the detail.
float localBase(vec2 p, vec2 reach, float centre, float sigma) {
    float falloff = 1.0 / (5.0 * sigma * sigma);
    float total = 1.0;
    float sum = centre;
    sum += bilateralTap(p + reach * vec2(0.47, 0.17), centre, falloff, total);
    sum += bilateralTap(p + reach * vec2(-0.31, 0.85), centre, falloff, total);
    sum += bilateralTap(p + reach * vec2(-0.47, -0.17), centre, falloff, total);
    sum += bilateralTap(p + reach * vec2(0.31, -0.85), centre, falloff, total);
    return sum / total;
}

// Luma moved from y to target with the colour following: chroma scaled by the square root of the luma's
// ratio, so lifted shadows keep some colour without noise blowing up near black.
vec3 withLuma(vec3 c, float y, float target) {
    float ratio = clamp((target + 0.02) / (y + 0.02), 0.25, 4.0);
    return vec3(target) + (c - vec3(y)) * sqrt(ratio);
}

// y moved by delta without leaving 0..1: the move is eased by the room left on its side, a rational soft
// clip that follows delta where there is room and never reaches black or white.
float softAdd(float y, float delta) {
    float room = max(mix(y, 1.0 - y, step(0.0, delta)), 1e-4);
    float t = delta / room;
    return y + room * t / (1.0 + abs(t));
}

// Values past 0.1 and 0.9 eased into the range with a rational toe and shoulder, the rest left as it is, so
// a stretch rolls off softly instead of clipping.
vec3 softUnit(vec3 x) {
    vec3 over = max(x - 0.9, 0.0) / 0.1;
    vec3 under = max(0.1 - x, 0.0) / 0.1;
    return clamp(x, 0.1, 0.9) + 0.1 * over / (1.0 + over) - 0.1 * under / (1.0 + under);
}

// A smooth S around mid-grey, for contrast: 0 and 1 stay where they are.
float sCurve(float y) {
    float x = clamp(y, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}
