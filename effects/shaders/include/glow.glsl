// The blur behind LIGHT's two glows, put in by the catalogue build where a text says #include "glow.glsl": eight
// samples on two rings over a disc of the given radius (in texture units), the inner ring turned half a step
// against the outer one; each is the mean of four pixels, so over a small disc they blend without showing as
// copies. Each sample counts by how far its luma reaches past the threshold; a threshold below 0 counts every
// sample whole.

vec3 glowSample(vec2 q, float threshold) {
    vec3 c = texture2D(heroTexture, q).rgb;
    return threshold < 0.0 ? c : c * smoothstep(threshold, 1.0, dot(c, vec3(0.2126, 0.7152, 0.0722)));
}

vec3 discGlow(vec2 p, vec2 radius, float threshold) {
    vec2 inner = 0.5 * radius, outer = 0.7071068 * radius;
    vec3 sum = glowSample(p + vec2(inner.x, 0.0), threshold) + glowSample(p - vec2(inner.x, 0.0), threshold) +
               glowSample(p + vec2(0.0, inner.y), threshold) + glowSample(p - vec2(0.0, inner.y), threshold) +
               glowSample(p + outer, threshold) + glowSample(p - outer, threshold) +
               glowSample(p + vec2(outer.x, -outer.y), threshold) + glowSample(p + vec2(-outer.x, outer.y), threshold);
    return sum / 8.0;
}
