// storage: plain
// BLEND after the prologue introb, modes 20 to 24: PinLight, HardMix, Reflect, Glow, Phoenix.
#include "blendmodes.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 layer = texture2D(curveTexture, TextureCoord);
    vec3 b = orig.rgb, l = layer.rgb;
    float m = floor(mode + 0.5);
    vec3 f = m == 20.0 ? PER_CHANNEL(PinLight, b, l)
           : m == 21.0 ? PER_CHANNEL(HardMix, b, l)
           : m == 22.0 ? PER_CHANNEL(Reflect, b, l)
           : m == 23.0 ? PER_CHANNEL(Glow, b, l)
           : min(b, l) - max(b, l) + 1.0;
    gl_FragColor = BlendShown(orig, layer, f, false);
}
