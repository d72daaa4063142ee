// storage: enciphered
// ENGRAVE, second preset: a circle engraving. Concentric rings around a centre swell where the picture is
// dark. Width sets the spacing, Opacity how plain the print is, and Direction moves the centre from the lower
// left corner (0) to the middle (1).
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
    vec2 centre = mix(vec2(0.0), vec2(0.5), clamp(radius3, 0.0, 1.0));
    vec2 p = (TextureCoord - centre) / pictureUnit();  // in longer sides
    float period = linePeriod();
    float u = length(p) / period;
    float pixel = 1.0 / (pictureSide() * period);
    gl_FragColor = vec4(print(c, lineInk(u, darkness, pixel)), 1.0);
}
