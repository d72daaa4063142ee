// storage: enciphered
// ENGRAVE, third pass: the engraving softened vertically.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;
uniform float radius2;
uniform float radius3;

#include "picture.glsl"
#include "engraving.glsl"
#include "softening.glsl"

void main() { gl_FragColor = soften(vec2(0.0, 1.0)); }
