// What the AUTO shaders measure of the picture, put in by the catalogue build where a text says
// #include "autostats.glsl", after colour.glsl. Needs "heroTexture" declared.

// Per channel, the mean and the standard deviation of six fixed points of the picture (the centres of a
// 3 x 2 grid), and the brightest of them. Every pixel reads the same points, so the whole picture gets one
// correction.
void pictureStatistics(out vec3 mean, out vec3 spread, out vec3 brightest) {
    vec3 sum = vec3(0.0), squares = vec3(0.0);
    brightest = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            vec3 v = texture2D(heroTexture, vec2((float(i) + 0.5) / 3.0, (float(j) + 0.5) / 2.0)).rgb;
            sum += v;
            squares += v * v;
            brightest = mix(brightest, v, step(dot(brightest, lumaWeights), dot(v, lumaWeights)));
        }
    }
    mean = sum / 6.0;
    spread = sqrt(max(squares / 6.0 - mean * mean, 0.0));
}

// Display values squared, and back: near enough to linear light for a correction, and far cheaper.
vec3 roughlyLinear(vec3 c) { return c * c; }
vec3 roughlyDisplay(vec3 x) { return sqrt(max(x, 0.0)); }

// Channel gains that take out the light's colour, eased by `strength`. The light is judged half by the
// picture's mean (grey world) and half by its brightest point (white patch), so a scene that is simply of
// one colour is not pushed to its opposite; gains stay within what a true colour cast can need.
vec3 whiteBalanceGains(vec3 mean, vec3 brightest, float strength) {
    vec3 byMean = max(roughlyLinear(mean), vec3(1e-3));
    vec3 byWhite = max(roughlyLinear(brightest), vec3(1e-3));
    vec3 light = byMean / dot(byMean, lumaWeights) + byWhite / dot(byWhite, lumaWeights);
    vec3 gains = clamp(2.0 / light, 0.6, 1.7);
    return mix(vec3(1.0), gains, strength);
}
