// storage: enciphered
// DUOTONE, pass 2: the grey of pass 1 printed in the two inks of the preset's row: its curves give, for
// each tone, the colour the inks leave on the paper.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "curves.glsl"
#include "greyprint.glsl"
