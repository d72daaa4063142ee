// storage: enciphered
// BLUR, fourth preset: a motion blur, the camera moved straight during the exposure. Each pixel averages the
// picture along a line through it: the Direction slider turns the line through half a turn (0 and 1 are
// horizontal, 0.5 vertical), the Feature slider sets its length. Dithered tap offsets, as in the zoom blur.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;
uniform float radius2;

#include "picture.glsl"

const int taps = 12;

void main() {
    float angle = 3.14159265 * clamp(radius2, 0.0, 1.0);
    float reach = 0.006 + 0.03 * clamp(radius, 0.0, 1.0);
    vec2 line = vec2(cos(angle), sin(angle)) * reach * pictureUnit();
    float start = pixelNoise(gl_FragCoord.xy);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float s = (float(i) + start) / float(taps) - 0.5;
        sum += texture2D(heroTexture, TextureCoord + line * s).rgb;
    }
    gl_FragColor = vec4(sum / float(taps), 1.0);
}
