// storage: enciphered
// COLORS II: thirty cross-processed grades: each channel through its curve of row "curveCoord", then the
// colour pushed a little further from grey, as the chemistry of cross-processing does.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "colour.glsl"
#include "curves.glsl"

void main() {
    vec3 c = curveLookup(texture2D(heroTexture, TextureCoord).rgb);
    float y = dot(c, lumaWeights);
    gl_FragColor = vec4(fitGamut(vec3(y) + (c - vec3(y)) * 1.15, y, 0.85), 1.0);
}
