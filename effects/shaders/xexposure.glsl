// storage: enciphered
// EXPOSURE: exposure in stops on linear light (up to two either way, with a highlight shoulder so a brighter
// exposure rolls off into white instead of clipping), then contrast around mid-grey and a brightness curve,
// both on display values and both fixing black and white.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float brightness;
uniform float contrast;
uniform float exposure;

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;

    vec3 lin = toLinear(c);
    float gain = exp2(2.0 * exposure);
    vec3 x = lin * gain;
    // Extended Reinhard with its white at the gain: the input's white lands exactly on white.
    if (exposure > 0.0) x = x * (1.0 + x / (gain * gain)) / (1.0 + x);
    vec3 e = clamp(toDisplay(x), 0.0, 1.0);

    vec3 s = e * e * (3.0 - 2.0 * e);
    vec3 k = e + 0.7 * contrast * (s - e);
    vec3 b = k + 0.7 * brightness * k * (1.0 - k);
    gl_FragColor = vec4(clamp(b, 0.0, 1.0), 1.0);
}
