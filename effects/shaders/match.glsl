// storage: enciphered
// MATCH: the picture recoloured by the colour transfer (its result arrives as the auxiliary texture, lined up
// pixel for pixel), blended by the centred Feature slider: 0 shows the transfer result itself, towards -1 the
// picture takes less of it (none at -1), towards 1 the colour change is carried further (twice at 1) at the
// result's own luma, so tones keep their order; it never goes past grey to the opposite hue, and colours leaving
// the gamut come back with a soft knee instead of clipping. Before a result arrives the texture is the
// transparent placeholder and the picture shows unchanged.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float radius;
uniform float opacity;
uniform float mode;
uniform float width;
uniform float height;

#include "colour.glsl"

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 matched = texture2D(curveTexture, TextureCoord);

    vec3 gentle = mix(orig.rgb, matched.rgb, clamp(1.0 + radius, 0.0, 1.0));

    float beyond = clamp(radius, 0.0, 1.0);
    float yo = dot(orig.rgb, lumaWeights), ym = dot(matched.rgb, lumaWeights);
    vec3 toward = matched.rgb - ym;
    vec3 chroma = toward + (toward - (orig.rgb - yo)) * beyond;
    // A change that took colour away goes on towards grey, never through it to the opposite hue.
    chroma -= min(dot(chroma, toward) / max(dot(toward, toward), 1e-6), 0.0) * toward;
    vec3 strong = mix(matched.rgb, fitGamut(vec3(ym) + chroma, ym, 0.8), beyond);

    vec3 c = radius > 0.0 ? strong : gentle;
    gl_FragColor = matched.a < 0.5 ? orig : vec4(c, 1.0);
}
