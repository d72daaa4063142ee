// storage: enciphered
// ENGRAVE, first preset: a wave engraving, as on a banknote. Parallel lines, bent into a slow sine wave and
// nudged by the picture's tone, swell where the picture is dark. Width sets the line spacing, Opacity how
// plain the print is, Direction turns the lines.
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

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float darkness = engravedDarkness(c);
    vec2 p = TextureCoord / pictureUnit();  // in longer sides
    float a = engraveAngle();
    vec2 along = vec2(cos(a), sin(a));
    float x = dot(p, along);
    float y = dot(p, vec2(-along.y, along.x));
    float period = linePeriod();
    float u = (y + 0.012 * sin(x * 6.2831853 * 7.0) + 0.4 * period * darkness) / period;
    float pixel = 1.0 / (pictureSide() * period);
    gl_FragColor = vec4(print(c, lineInk(u, darkness, pixel)), 1.0);
}
