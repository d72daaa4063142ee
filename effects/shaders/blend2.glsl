// storage: plain
// BLEND after the prologue introb, modes 10 to 14: Negation, Exclusion, SoftLight, HardLight, ColorDodge.
#include "blendmodes.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 layer = texture2D(curveTexture, TextureCoord);
    vec3 b = orig.rgb, l = layer.rgb;
    float m = floor(mode + 0.5);
    vec3 f = m == 10.0 ? 1.0 - abs(1.0 - b - l)
           : m == 11.0 ? b + l - 2.0 * b * l
           : m == 12.0 ? SoftLight(b, l)
           : m == 13.0 ? HardLight(b, l)
           : PER_CHANNEL(ColorDodge, b, l);
    gl_FragColor = BlendShown(orig, layer, f, false);
}
