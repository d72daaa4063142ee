// storage: enciphered
// TINT, presets 1 to 8: the photo toned through the curves of row "curveCoord". Rows of modes 0 to 4 are
// colour casts laid over the photo's own colour; rows of modes 5 to 7 are toned prints, for which the colour
// is first drained almost to grey so that the toner gives the colour.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;

#include "colour.glsl"
#include "curves.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float drain = 0.9 * step(4.5, mode);
    vec3 base = mix(c, vec3(dot(c, lumaWeights)), drain);
    gl_FragColor = vec4(curveLookup(base), 1.0);
}
