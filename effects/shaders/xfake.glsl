// storage: enciphered
// AUTO, preset 1: auto levels. Black and white points are set from the picture's own spread (2.2 standard
// deviations either side of its mean, measured at five fixed points), which stretches a flat picture. Each
// channel stretches by its own range, which takes out a colour cast, but within 0.85 to 1.2 times the range
// the three share and from a black point near theirs, so a scene of one strong colour is not turned to its
// opposite. The ends roll off softly instead of clipping.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "colour.glsl"
#include "localtone.glsl"
#include "autostats.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 mean, spread, brightest;
    pictureStatistics(mean, spread, brightest);
    vec3 black = clamp(mean - 2.2 * spread, 0.0, 0.4);
    vec3 white = clamp(mean + 2.2 * spread, 0.3, 1.0);
    float sharedBlack = min(min(black.r, black.g), black.b);
    float sharedRange = max(max(max(white.r, white.g), white.b) - sharedBlack, 0.5);  // at most twice the contrast
    vec3 range = clamp(white - black, sharedRange / 1.2, sharedRange / 0.85);
    black = min(black, vec3(sharedBlack + 0.05));
    gl_FragColor = vec4(softUnit((c - black) / range), 1.0);
}
