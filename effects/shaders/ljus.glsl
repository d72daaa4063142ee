// storage: enciphered
// AUTO, preset 3: auto light. A dark picture has its shadows opened and a bright one its highlights held
// back, by a tone curve on the luma whose strength follows the picture's mean luma; half the white balance
// and a little more colour follow.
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
    vec3 balanced = roughlyDisplay(roughlyLinear(c) * whiteBalanceGains(mean, brightest, 0.5));
    float meanLuma = dot(mean, lumaWeights);
    float y = clamp(dot(balanced, lumaWeights), 0.0, 1.0);
    // Gamma 0.5 for a picture whose mean is 0.1, 1.5 for one at 0.85; a well exposed one gets a gentle lift.
    float gamma = mix(0.5, 1.0, smoothstep(0.1, 0.45, meanLuma)) * mix(1.0, 1.5, smoothstep(0.55, 0.85, meanLuma));
    float ly = pow(y, gamma * 0.92);
    ly = mix(ly, sCurve(ly), 0.2);
    // The colour follows the lift, a little richer.
    vec3 col = vec3(ly) + (withLuma(balanced, y, ly) - vec3(ly)) * 1.15;
    gl_FragColor = vec4(fitGamut(col, ly, 0.8), 1.0);
}
