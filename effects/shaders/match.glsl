// storage: enciphered
// MATCH: the picture recoloured by the colour transfer (its result arrives as the auxiliary texture, lined up
// pixel for pixel), blended by the centred Feature slider: 0 shows the transfer result itself, towards -1 the
// picture takes less of it (none at -1), towards 1 the change is carried further (twice at 1). Carried further,
// luma and chroma are extrapolated apart and brought back into range with a soft knee rather than clipped.
// Before a result arrives the texture is the transparent placeholder and the picture shows unchanged.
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

// Rolls values beyond 0.9 (and below 0.1) off towards 1 (and 0) instead of clipping them.
float softRange(float y) {
    float over = max(y - 0.9, 0.0) / 0.1, under = max(0.1 - y, 0.0) / 0.1;
    return y - 0.1 * (over * over / (1.0 + over)) + 0.1 * (under * under / (1.0 + under));
}

void main(void)
{
    vec4 orig = texture2D(heroTexture, TextureCoord);
    vec4 matched = texture2D(curveTexture, TextureCoord);
    float k = 1.0 + radius;

    float yo = dot(orig.rgb, lumaWeights), ym = dot(matched.rgb, lumaWeights);
    float y = yo + (ym - yo) * k;
    vec3 chroma = (orig.rgb - yo) + ((matched.rgb - ym) - (orig.rgb - yo)) * k;
    // Up to the result itself the mix stays in range and exact; beyond it the knee takes over gradually.
    float beyond = clamp(radius, 0.0, 1.0);
    float yShown = mix(clamp(y, 0.0, 1.0), softRange(y), beyond);
    vec3 c = mix(clamp(vec3(y) + chroma, 0.0, 1.0), fitGamut(vec3(yShown) + chroma, yShown, 0.8), beyond);

    gl_FragColor = matched.a < 0.5 ? orig : vec4(c, 1.0);
}
