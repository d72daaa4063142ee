// What the AUTO shaders measure of the picture, put in by the catalogue build where a text says
// #include "autostats.glsl", after colour.glsl. Needs "heroTexture" declared.

// One of the fixed points: added to the sums, and kept when it is the brightest so far.
void measurePoint(vec2 at, inout vec3 sum, inout vec3 squares, inout vec3 brightest) {
    vec3 v = texture2D(heroTexture, at).rgb;
    sum += v;
    squares += v * v;
    brightest = mix(brightest, v, step(dot(brightest, lumaWeights), dot(v, lumaWeights)));
}

// Per channel, the mean and the standard deviation of five fixed points of the picture (the centres of its
// quarters and its centre), and the brightest of them. Every pixel reads the same points, so the whole
// picture gets one correction.
void pictureStatistics(out vec3 mean, out vec3 spread, out vec3 brightest) {
    vec3 sum = vec3(0.0), squares = vec3(0.0);
    brightest = vec3(0.0);
    measurePoint(vec2(0.25, 0.25), sum, squares, brightest);
    measurePoint(vec2(0.75, 0.25), sum, squares, brightest);
    measurePoint(vec2(0.5, 0.5), sum, squares, brightest);
    measurePoint(vec2(0.25, 0.75), sum, squares, brightest);
    measurePoint(vec2(0.75, 0.75), sum, squares, brightest);
    mean = sum / 5.0;
    spread = sqrt(max(squares / 5.0 - mean * mean, 0.0));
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
