// storage: enciphered
// B&W, pass 2: the grey of pass 1 through the film curve of the preset's row, one curve per channel, so a
// grey curve prints neutral and a toned one tints the print.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "curves.glsl"
#include "greyprint.glsl"
