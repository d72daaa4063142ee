// An S-shaped contrast around mid-grey (Schlick's gain), arithmetic only: 0, 0.5 and 1 stay where they are,
// and `slope` is the steepness at mid-grey (1 leaves the tone as it is, above 1 hardens, below softens).
// Put in by the catalogue build where a text says #include "contrast.glsl".

vec3 gainContrast(vec3 x, vec3 slope) {
    x = clamp(x, 0.0, 1.0);
    vec3 a = max(slope, vec3(0.05)) - 1.0;
    vec3 lower = x / (a * (1.0 - 2.0 * x) + 1.0);
    vec3 upper = 1.0 - (1.0 - x) / (a * (2.0 * x - 1.0) + 1.0);
    return mix(lower, upper, step(0.5, x));
}
