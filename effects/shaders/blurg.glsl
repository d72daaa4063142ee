// storage: enciphered
// BLUR, first preset: one direction of a separable blur, horizontal for "passe" 0 and vertical for 1; the
// effect draws it four times (H, V, H, V), so the picture gets the kernel twice over. The Feature slider sets
// its width, from a touch to a wide blur. Three taps a spacing apart are too few to fill a wide kernel alone,
// so every line of pixels along the pass moves its taps by a random phase of its own, and the passes after it,
// across and along, average the phases away. One phase a line keeps neighbours reading neighbouring texels,
// which llvmpipe reads faster than taps scattered pixel by pixel. The weights give every pixel's kernel the same centre
// and the same spread whatever its phase, so gradients and curves come out exact and no dither shows; four
// passes of it are a Gaussian near enough, of sigma one spacing, at three reads a pass and no division.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;
uniform float passe;

#include "picture.glsl"

void main() {
    float vertical = clamp(passe, 0.0, 1.0);
    vec2 along = vec2(1.0 - vertical, vertical);
    // The taps' spacing in longer sides.
    float spacing = 0.0012 + 0.0063 * clamp(radius, 0.0, 1.0);
    vec2 tap = along * spacing * pictureUnit();

    // Taps at t - 1, t and t + 1 spacings, t the line's phase (-0.5 to 0.5). Their weights sum to 1, centre
    // the kernel on the pixel and give it a variance of half a spacing squared, for every t.
    float t = pixelHash(gl_FragCoord.xy * along.yx) - 0.5;
    float t2 = t * t;
    vec3 sum = (0.25 + 0.5 * (t2 + t)) * texture2D(heroTexture, TextureCoord + (t - 1.0) * tap).rgb +
               (0.5 - t2) * texture2D(heroTexture, TextureCoord + t * tap).rgb +
               (0.25 + 0.5 * (t2 - t)) * texture2D(heroTexture, TextureCoord + (t + 1.0) * tap).rgb;
    gl_FragColor = vec4(sum, 1.0);
}
