// What the LINES texts share, put in by the catalogue build where a text says #include "lines.glsl": their
// declarations, the spacing of the lines ("Size 1", the uniform radius), their weight ("Size 2", radius2) and an
// engraved line whose share of the period follows the tone, so that the lines reproduce the picture's tones.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float radius2;
uniform float width;
uniform float height;

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);
const vec3 paper = vec3(0.98, 0.97, 0.94);

vec2 pictureSize() { return vec2(max(width, 1.0), max(height, 1.0)); }

// Pixels from one line to the next: 170 lines across the picture's longer side at Size 1's left end, 55 at its right.
float linePeriod() {
    vec2 size = pictureSize();
    return max(size.x, size.y) / mix(170.0, 55.0, radius);
}

// The pixel's place in line periods from the picture's middle, and one pixel in those units.
vec2 lineSpace() { return (TextureCoord - 0.5) * pictureSize() / linePeriod(); }
float linePixel() { return 1.0 / linePeriod(); }

vec3 pictureColour() { return texture2D(heroTexture, TextureCoord).rgb; }
float darkness(vec3 c) { return 1.0 - dot(c, lumaWeights); }

// The share of a period that a line covers for a darkness of 0 to 1, heavier as Size 2 grows.
float coverage(float dark) { return clamp(dark * mix(0.5, 1.15, radius2), 0.0, 1.0); }

// 1 on the lines centred on every whole t, each covering `share` of the period, with edges smoothed over a
// pixel; nothing at all for a share of 0.
float lineAt(float t, float share) {
    float d = abs(fract(t + 0.5) - 0.5) * 2.0;
    float w = linePixel();
    return (1.0 - smoothstep(share - w, share + w, d)) * min(share / w, 1.0);
}
