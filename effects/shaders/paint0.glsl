// storage: enciphered
// PAINTERLY, first preset: a Kuwahara-style paint. Around each pixel, four overlapping wedges of a brush-sized
// disc (the centre and two neighbouring taps of a ring) each give a mean colour, weighted by how even the wedge
// is (the smooth weights of the generalised Kuwahara filter): the pixel takes the colour of the calmest side
// of any edge, so the picture turns into flat dabs that keep their edges. Tones settled onto a few levels and
// a touch of saturation finish it.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "picture.glsl"

const float brush = 0.011;  // the disc's radius, in longer sides

vec3 centre;
vec3 paint;
float weights;

float centreLuma;

// A wedge of the centre and two ring taps; evenness is judged on luma, which is what the eye reads as edges.
void wedge(vec3 a, float la, vec3 b, float lb) {
    float mean = (centreLuma + la + lb) * (1.0 / 3.0);
    float spread = (centreLuma * centreLuma + la * la + lb * lb) * (1.0 / 3.0) - mean * mean;
    // Even wedges win by far: the weight falls with the eighth power of the standard deviation.
    float s = max(spread, 0.0) * 200.0;
    float w = 1.0 / (1.0 + s * s * s * s);
    paint += w * (centre + a + b);
    weights += w;
}

void main() {
    vec2 reach = brush * pictureUnit();
    centre = texture2D(heroTexture, TextureCoord).rgb;
    // A ring of four, every other one a little nearer, so the disc is covered more evenly.
    vec3 r0 = texture2D(heroTexture, TextureCoord + reach * vec2(0.924, 0.383)).rgb;
    vec3 r1 = texture2D(heroTexture, TextureCoord + reach * vec2(-0.271, 0.653)).rgb;
    vec3 r2 = texture2D(heroTexture, TextureCoord + reach * vec2(-0.924, -0.383)).rgb;
    vec3 r3 = texture2D(heroTexture, TextureCoord + reach * vec2(0.271, -0.653)).rgb;
    float l0 = luma(r0), l1 = luma(r1), l2 = luma(r2), l3 = luma(r3);
    centreLuma = luma(centre);
    paint = vec3(0.0);
    weights = 0.0;
    wedge(r0, l0, r1, l1);
    wedge(r1, l1, r2, l2);
    wedge(r2, l2, r3, l3);
    wedge(r3, l3, r0, l0);
    paint /= 3.0 * weights;

    // Dabs of few tones: the luma settles softly onto twelve levels, and the colour is a little richer, as
    // pigment is.
    float y = luma(paint);
    float level = y * 12.0;
    float settled = (floor(level) + smoothstep(0.25, 0.75, fract(level))) / 12.0;
    gl_FragColor = vec4(clamp(vec3(settled) + (paint - vec3(y)) * 1.2, 0.0, 1.0), 1.0);
}
