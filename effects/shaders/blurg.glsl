// storage: enciphered
// BLUR, first preset: one direction of a separable Gaussian, horizontal for "passe" 0 and vertical for 1; the
// effect draws it four times (H, V, H, V), so the picture gets the kernel twice over. The Feature slider sets
// sigma from a touch to a wide blur. Three taps a sigma apart are too few to fill a wide kernel alone, so
// every pixel places its taps at a phase of its own (a dither whose neighbours differ most), and the passes
// after it, across and along, average the phases into a smooth kernel. The weights are (1 - t^2 / 6)^2, a
// Gaussian of sigma 1 near enough over the taps' reach and much cheaper.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;
uniform float passe;

#include "picture.glsl"

float weight(float t) {
    float w = 1.0 - t * t * (1.0 / 6.0);
    return w * w;
}

void main() {
    float vertical = clamp(passe, 0.0, 1.0);
    vec2 along = vec2(1.0 - vertical, vertical);
    // The taps' spacing in longer sides; the whole blur's sigma comes to about 1.2 times it.
    float spacing = 0.0008 + 0.0062 * clamp(radius, 0.0, 1.0);
    vec2 tap = along * spacing * pictureUnit();

    // Taps at -1, 0 and 1 spacings, all moved by the pixel's phase (-0.5 to 0.5).
    float t = pixelNoise(gl_FragCoord.xy) - 0.5;
    float w0 = weight(t - 1.0), w1 = weight(t), w2 = weight(t + 1.0);
    vec3 sum = w0 * texture2D(heroTexture, TextureCoord + (t - 1.0) * tap).rgb +
               w1 * texture2D(heroTexture, TextureCoord + t * tap).rgb +
               w2 * texture2D(heroTexture, TextureCoord + (t + 1.0) * tap).rgb;
    gl_FragColor = vec4(sum / (w0 + w1 + w2), 1.0);
}
