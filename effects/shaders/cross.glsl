// storage: enciphered
// BLUR, fifth preset: a star (cross-screen) filter. The picture's highlights are drawn out into the four rays
// of a cross that fade with distance, screened over the picture. The Direction slider turns the
// cross (0 and 1 diagonal, 0.5 upright), the Feature slider sets the rays' length.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;
uniform float radius2;

#include "picture.glsl"

const int steps = 4;  // taps on each side of each of the two lines

// How much of a colour is highlight: nothing below a bright threshold, all of it at white.
vec3 highlight(vec3 c) {
    float over = smoothstep(0.6, 1.0, luma(c));
    return c * over * over;
}

void main() {
    float angle = 0.78539816 + 1.57079633 * clamp(radius2, 0.0, 1.0);
    float reach = 0.02 + 0.07 * clamp(radius, 0.0, 1.0);
    vec2 unit = pictureUnit() * reach;
    vec2 ray1 = vec2(cos(angle), sin(angle)) * unit;
    vec2 ray2 = vec2(-sin(angle), cos(angle)) * unit;
    float start = pixelNoise(gl_FragCoord.xy);

    vec3 base = texture2D(heroTexture, TextureCoord).rgb;
    vec3 rays = vec3(0.0);
    for (int i = 0; i < steps; ++i) {
        // Taps crowd near the pixel, where a ray is brightest, and spread out where it has faded.
        float s = (float(i) + start) / float(steps);
        s *= s;
        float fade = (1.0 - s) * (1.0 - s);
        vec3 a = texture2D(heroTexture, TextureCoord + ray1 * s).rgb;
        vec3 b = texture2D(heroTexture, TextureCoord - ray1 * s).rgb;
        vec3 c = texture2D(heroTexture, TextureCoord + ray2 * s).rgb;
        vec3 d = texture2D(heroTexture, TextureCoord - ray2 * s).rgb;
        rays += fade * (highlight(a) + highlight(b) + highlight(c) + highlight(d));
    }
    // Screened over the picture, the rays brighten without clipping.
    vec3 glow = min(rays * (2.0 / float(steps)), 1.0);
    gl_FragColor = vec4(1.0 - (1.0 - base) * (1.0 - glow), 1.0);
}
