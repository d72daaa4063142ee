// storage: plain
// BLEND after the prologue introb, modes 5 to 9: Darken, Average, Add, Substract, Difference.
#include "blendmodes.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 layer = texture2D(curveTexture, TextureCoord);
    vec3 b = orig.rgb, l = layer.rgb;
    float m = floor(mode + 0.5);
    vec3 f = m == 5.0 ? min(b, l)
           : m == 6.0 ? (b + l) / 2.0
           : m == 7.0 ? min(b + l, 1.0)
           : m == 8.0 ? max(b + l - 1.0, 0.0)
           : abs(b - l);
    gl_FragColor = BlendShown(orig, layer, f, false);
}
