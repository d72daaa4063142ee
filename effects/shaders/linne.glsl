// storage: enciphered
// ENGRAVE, third preset: a line engraving with cross-hatching. Straight parallel lines swell with the
// darkness, and in the deepest shadows a second set crosses them at sixty degrees. Width sets the spacing,
// Opacity how plain the print is, Direction turns the lines.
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
    float a = engraveAngle() + 0.7854;
    float b = a + 1.0472;
    float period = linePeriod();
    float pixel = 1.0 / (pictureSide() * period);
    float first = lineInk(dot(p, vec2(-sin(a), cos(a))) / period, darkness, pixel);
    float second = lineInk(dot(p, vec2(-sin(b), cos(b))) / period, max(darkness - 0.55, 0.0) * 1.6, pixel);
    gl_FragColor = vec4(print(c, max(first, second)), 1.0);
}
