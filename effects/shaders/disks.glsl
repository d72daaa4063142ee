// storage: enciphered
// BLUR, third preset: a lens blur with bokeh. Each pixel averages a disc of the picture (taps on a Vogel
// spiral, turned per pixel so no pattern shows), weighting highlights far more than the rest, so bright points
// open into the round discs of an out-of-focus lens. The Feature slider sets the disc's size.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"

const int taps = 12;
const float goldenAngle = 2.39996323;

void main() {
    vec2 disc = (0.003 + 0.011 * clamp(radius, 0.0, 1.0)) * pictureUnit();
    float turn = 6.2831853 * pixelHash(gl_FragCoord.xy);
    mat2 rotation = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = 0; i < taps; ++i) {
        float a = float(i) * goldenAngle;
        vec2 offset = rotation * (vec2(cos(a), sin(a)) * sqrt((float(i) + 0.5) / float(taps)));
        vec3 c = texture2D(heroTexture, TextureCoord + offset * disc).rgb;
        float bright = smoothstep(0.55, 1.0, luma(c));
        float w = 1.0 + 12.0 * bright * bright * bright;
        sum += w * c;
        total += w;
    }
    gl_FragColor = vec4(sum / total, 1.0);
}
