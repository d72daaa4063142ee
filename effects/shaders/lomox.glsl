// storage: enciphered
// LOMO: the toy-camera film look. Modes 0 to 4 cross-process the colour through the curves of row
// "curveCoord"; modes 5 to 9 give each channel an S-shaped contrast of its own ("redContrast",
// "greenContrast", "blueContrast"). The program keeps the set a mode does not send from an earlier preset, so
// "mode" says which set is current. Both sets get the film's extra colour and its dark, soft vignette.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float redContrast;
uniform float greenContrast;
uniform float blueContrast;
uniform float width;
uniform float height;

#include "colour.glsl"
#include "contrast.glsl"
#include "curves.glsl"

// The lens's fall-off, as a factor on display values: 1 in the middle, easing down to 1 - depth at the
// corners, on a circle measured in the picture's own proportions (its corners at radius 1), so every working
// size vignettes alike.
float vignette(vec2 p, float depth) {
    vec2 aspect = vec2(max(width, 1.0) / max(height, 1.0), 1.0);
    float r = length((p - 0.5) * aspect) / length(0.5 * aspect);
    float fall = smoothstep(0.15, 1.0, r);
    return 1.0 - depth * fall * sqrt(fall);
}

// A preset's contrast number as the steepness at mid-grey: 1 stays nearly as it is, 5 is hard.
vec3 slopeOf(vec3 contrast) { return 0.7 + 0.3 * contrast; }

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 crossed = curveLookup(c);
    vec3 contrasted = gainContrast(c, slopeOf(vec3(redContrast, greenContrast, blueContrast)));
    vec3 film = mix(crossed, contrasted, step(4.5, mode));

    float y = dot(film, lumaWeights);
    film = fitGamut(vec3(y) + (film - vec3(y)) * 1.3, y, 0.8);

    gl_FragColor = vec4(film * vignette(TextureCoord, 0.6), 1.0);
}
