// storage: enciphered
// SHARPEN, preset 1: edge sharpening. An unsharp mask on the luma that acts only where the neighbourhood
// holds a real edge (its range of luma well above what noise spans), so flat areas and noise are left alone.
// "radius" (the Feature slider) sets the amount.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "colour.glsl"
#include "unsharp.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    float lo, hi;
    float blurred = blurredLuma(TextureCoord, kernelPixels(0.0008, 0.75), y, lo, hi);
    float edge = smoothstep(0.08, 0.2, hi - lo);
    float amount = 2.0 * clamp(radius, 0.0, 1.0) * edge;
    float sharpened = limitedToNeighbourhood(y + amount * (y - blurred), lo, hi);
    gl_FragColor = vec4(colourAtLuma(c, y, sharpened), 1.0);
}
