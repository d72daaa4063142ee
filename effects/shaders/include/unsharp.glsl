// The neighbourhood of the sharpening shaders, put in by the catalogue build where a text says
// #include "unsharp.glsl", after colour.glsl. Needs "heroTexture", "width" and "height" declared.

// The radius of a kernel of `fraction` of the picture's longer side, in pixels, never under `least` pixels,
// so even a thumbnail is sharpened the way the full picture is.
float kernelPixels(float fraction, float least) {
    return max(fraction * max(width, height), least);
}

float lumaAt(vec2 q) { return dot(texture2D(heroTexture, q).rgb, lumaWeights); }

// A blur of the luma around p with radius r pixels from four linearly filtered diagonal taps at half the
// radius, each the mean of a 2 x 2 block: at r = 1 exactly the 3 x 3 binomial kernel. Also the darkest and
// brightest of those taps and the centre's luma y.
float blurredLuma(vec2 p, float r, float y, out float lo, out float hi) {
    vec2 d = 0.5 * r * vec2(1.0 / max(width, 1.0), 1.0 / max(height, 1.0));
    float d0 = lumaAt(p + vec2(d.x, d.y)), d1 = lumaAt(p + vec2(-d.x, d.y));
    float d2 = lumaAt(p + vec2(d.x, -d.y)), d3 = lumaAt(p + vec2(-d.x, -d.y));
    lo = min(min(min(d0, d1), min(d2, d3)), y);
    hi = max(max(max(d0, d1), max(d2, d3)), y);
    return 0.25 * (d0 + d1 + d2 + d3);
}

// The sharpened luma, held within the neighbourhood's range and a little beyond, so edges get crisp without
// bright or dark halos.
float limitedToNeighbourhood(float sharpened, float lo, float hi) {
    return clamp(sharpened, lo - 0.04, hi + 0.04);
}

// The colour with its luma moved from y to target. The move is held near the neighbourhood's range, so a
// channel leaves 0..1 only by a little and only in saturated colours: clamping it shows no edge.
vec3 colourAtLuma(vec3 c, float y, float target) {
    return clamp(c + vec3(target - y), 0.0, 1.0);
}
