// storage: enciphered
// AUTO, preset 1: auto levels. Black and white points are set from the picture's own spread (1.7 standard
// deviations either side of its mean, measured at six fixed points), which stretches a flat picture. Each
// channel takes most of its own points, which takes out a colour cast, and a part of the points all three
// share, so a warm scene stays warm. The ends roll off softly instead of clipping.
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
    vec3 mean, spread;
    pictureStatistics(mean, spread);
    vec3 black = clamp(mean - 1.7 * spread, 0.0, 0.45);
    vec3 white = clamp(mean + 1.7 * spread, 0.2, 1.0);
    black = mix(vec3(min(min(black.r, black.g), black.b)), black, 0.85);
    white = mix(vec3(max(max(white.r, white.g), white.b)), white, 0.85);
    white = max(white, black + 0.2);  // at most five times the contrast
    gl_FragColor = vec4(softUnit((c - black) / (white - black)), 1.0);
}
