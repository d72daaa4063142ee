// storage: plain
// Prologue of LIGHT's white glow, joined directly before the body `white`: its declarations and the four blend
// functions it shares with the other prologues.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "blends.glsl"
