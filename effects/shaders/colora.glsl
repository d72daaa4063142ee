// storage: enciphered
// COLORS: thirty split-toned grades; each channel through its curve of row "curveCoord".
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float curveCoord;

#include "curves.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    gl_FragColor = vec4(curveLookup(c, curveRowCentre(curveCoord)), 1.0);
}
