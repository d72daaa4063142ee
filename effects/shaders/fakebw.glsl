// storage: enciphered
// B&W, pass 1: the photo turned grey through a coloured filter, as black-and-white film shot through one.
// The weights of each filter sum to 1, so black stays black and white stays white.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;

#include "contrast.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    // Mode 0: neutral, the eye's own weights.
    vec3 filter = vec3(0.2126, 0.7152, 0.0722);
    float contrast = 1.0;
    float lift = 0.0;
    if (mode > 0.5 && mode < 1.5) {
        // Red filter, printed hard: dark skies, light skin.
        filter = vec3(0.68, 0.32, 0.0);
        contrast = 1.6;
    } else if (mode > 1.5 && mode < 2.5) {
        // Green filter on a matte base.
        filter = vec3(0.12, 0.8, 0.08);
        lift = 0.08;
    } else if (mode > 2.5 && mode < 3.5) {
        // Blue filter: light skies, moody skin.
        filter = vec3(0.08, 0.37, 0.55);
        contrast = 1.25;
    } else if (mode > 3.5 && mode < 4.5) {
        // Yellow filter under the warm print's curve.
        filter = vec3(0.42, 0.53, 0.05);
    } else if (mode > 4.5) {
        // Orange filter under the cold print's curve.
        filter = vec3(0.52, 0.44, 0.04);
        contrast = 1.1;
    }
    float grey = gainContrast(vec3(dot(c, filter)), vec3(contrast)).g;
    gl_FragColor = vec4(vec3(lift + (1.0 - lift) * grey), 1.0);
}
