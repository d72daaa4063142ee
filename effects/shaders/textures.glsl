// storage: enciphered
// TEXTURES: the picture printed on the chosen surface (paper, canvas, grain, grunge), tiled at its own pixel
// size. The surface's colour multiplies the picture, as ink takes the tone of its paper, and its relief catches
// a light from the top left (the difference of the surface across two neighbouring texels, an emboss). The
// program runs twice, the second pass over the first one's result, each laying part of the look. The centred
// Feature slider sets how strongly: none at -1, the look at 0, nearly all of the print at 1.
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
    vec3 base = texture2D(heroTexture, TextureCoord).rgb;
    vec2 towardsLight = vec2(-1.0 / width, 1.0 / height);
    vec3 surface = texture2D(curveTexture, TextureCoord).rgb;
    float lit = dot(texture2D(curveTexture, TextureCoord + towardsLight).rgb, lumaWeights);
    float shaded = dot(texture2D(curveTexture, TextureCoord - towardsLight).rgb, lumaWeights);

    float perPass = 0.4 * (1.0 + radius);
    vec3 printed = base * surface * (1.0 + 1.5 * (lit - shaded));
    gl_FragColor = vec4(clamp(mix(base, printed, perPass), 0.0, 1.0), 1.0);
}
