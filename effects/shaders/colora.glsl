// storage: enciphered
// COLORS: thirty split-toned grades; each channel through its curve of row "curveCoord".
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "curves.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    gl_FragColor = vec4(curveLookup(c), 1.0);
}
