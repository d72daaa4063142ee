// storage: plain
// BLEND after the prologue introb, modes 15 to 19: ColorBurn, LinearDodge, LinearBurn, LinearLight, VividLight.
#include "blendmodes.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 layer = texture2D(curveTexture, TextureCoord);
    vec3 b = orig.rgb, l = layer.rgb;
    float m = floor(mode + 0.5);
    vec3 f = m == 15.0 ? PER_CHANNEL(ColorBurn, b, l)
           : m == 16.0 ? min(b + l, 1.0)
           : m == 17.0 ? max(b + l - 1.0, 0.0)
           : m == 18.0 ? PER_CHANNEL(LinearLight, b, l)
           : PER_CHANNEL(VividLight, b, l);
    gl_FragColor = BlendShown(orig, layer, f, false);
}
