// storage: enciphered
// BLUR, second preset: a zoom blur, as if the lens zoomed during the exposure. Each pixel averages the picture
// along the line to the centre, over a stretch that grows with its distance from it, so the middle stays sharp
// and the edges streak. The Feature slider sets the zoom. The taps start at a dithered offset per pixel, which
// turns the gaps between them into a fine grain instead of ghost copies.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"

const int taps = 12;

void main() {
    vec2 toCentre = vec2(0.5) - TextureCoord;
    float zoom = 0.015 + 0.1 * clamp(radius, 0.0, 1.0);
    float start = pixelNoise(gl_FragCoord.xy);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = 0; i < taps; ++i) {
        float s = (float(i) + start) / float(taps);
        // Light from nearer the pixel counts more, as a real zoom spends longer there.
        float w = 1.0 - 0.5 * s;
        sum += w * texture2D(heroTexture, TextureCoord + toCentre * (zoom * s)).rgb;
        total += w;
    }
    gl_FragColor = vec4(sum / total, 1.0);
}
