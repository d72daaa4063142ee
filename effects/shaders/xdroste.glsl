// storage: enciphered
// ESCHER, second preset: the Droste effect as a spiral, after Escher's Print Gallery (de Smit and Lenstra).
// In log-polar coordinates the picture's ring between r1 and r2 repeats every log(r2 / r1); multiplying by
// 1 - i log(r2 / r1) / 2 pi turns that repetition into a spiral, so one turn around the middle steps one copy
// inwards and the picture holds itself without end. The Feature slider sets how much smaller each copy is.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"

void main() {
    vec2 unit = pictureUnit();
    vec2 z = (TextureCoord - 0.5) / unit;  // in longer sides, from the middle
    float outer = 0.5 * min(width, height) / pictureSide();  // the largest circle inside the picture
    float ratio = mix(0.55, 0.3, clamp(radius, 0.0, 1.0));
    float inner = outer * ratio;
    float period = log(outer / inner);

    // log z, then the spiral's turn.
    vec2 lz = vec2(log(max(length(z), 1e-6)), atan(z.y, z.x + 1e-9));
    float k = period / 6.2831853;
    vec2 s = vec2(lz.x + lz.y * k, lz.y - lz.x * k);
    // Into the one ring the picture holds, then back to the plane.
    s.x = log(inner) + mod(s.x - log(inner), period);
    vec2 source = exp(s.x) * vec2(cos(s.y), sin(s.y));
    gl_FragColor = vec4(texture2D(heroTexture, 0.5 + source * unit).rgb, 1.0);
}
