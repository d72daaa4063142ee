// Sizes in fractions of the picture, so that a thumbnail predicts the full-size result, and the dither the
// sampled looks jitter their taps with. Put in where a text says #include "picture.glsl", after its
// "width" and "height".

// The texture-coordinate step of one longer side of the picture, along each axis.
vec2 pictureUnit() {
    float side = max(width, height);
    return vec2(side / width, side / height);
}

// The texture-coordinate step of one pixel.
vec2 pixelStep() { return vec2(1.0 / width, 1.0 / height); }

// Pixels in one longer side.
float pictureSide() { return max(width, height); }

// A number in [0, 1) that looks random for each pixel: Hoskins' one-dimensional hash over a mix of the
// pixel's coordinates, few operations and no sine.
float pixelHash(vec2 fragCoord) {
    float p = fract(dot(floor(fragCoord), vec2(0.1031, 0.11369)));
    p *= p + 33.33;
    p *= p + p;
    return fract(p);
}

// Interleaved gradient noise (Jimenez 2014) of a pixel: a dither of [0, 1) whose neighbours differ most.
float pixelNoise(vec2 fragCoord) {
    return fract(52.9829189 * fract(dot(floor(fragCoord), vec2(0.06711056, 0.00583715))));
}

float luma(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
