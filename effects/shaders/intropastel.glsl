// storage: plain
// Prologue of PASTEL's later presets, joined directly before the body: the declarations the body reads and
// the blend functions it mixes its inks with.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float width;
uniform float height;

#include "blends.glsl"
