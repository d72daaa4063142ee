// storage: enciphered
// COLORS III: thirty faded prints: the colour first drained a fifth of the way to grey, as old dyes fade,
// then each channel through its curve of row "curveCoord".
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "colour.glsl"
#include "curves.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 faded = mix(c, vec3(dot(c, lumaWeights)), 0.2);
    gl_FragColor = vec4(curveLookup(faded), 1.0);
}
