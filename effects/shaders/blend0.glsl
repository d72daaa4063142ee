// storage: plain
// BLEND after the prologue introb, modes 0 to 4: Normal, Multiply, Overlay, Screen, Lighten.
#include "blendmodes.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 layer = texture2D(curveTexture, TextureCoord);
    vec3 b = orig.rgb, l = layer.rgb;
    float m = floor(mode + 0.5);
    vec3 f = m == 1.0 ? Multiply(b, l) : m == 2.0 ? Overlay(b, l) : m == 3.0 ? Screen(b, l) : max(b, l);
    gl_FragColor = BlendShown(orig, layer, f, m == 0.0);
}
