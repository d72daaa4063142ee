// storage: enciphered
// BLEACH: a bleach bypass, as when a print skips the bleach and keeps its silver: the picture's luminance laid
// over its own colour (multiply in the shadows, screen in the highlights, the two meeting at mid-grey, where
// both give the colour back), which deepens contrast, then the colour drained to well under its strength.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    vec3 multiplied = 2.0 * c * y;
    vec3 screened = vec3(1.0) - 2.0 * (1.0 - y) * (vec3(1.0) - c);
    vec3 bypass = mix(c, mix(multiplied, screened, smoothstep(0.4, 0.6, y)), 0.85);
    float by = dot(bypass, lumaWeights);
    vec3 col = vec3(by) + (bypass - vec3(by)) * 0.55;
    gl_FragColor = vec4(fitGamut(col, clamp(by, 0.0, 1.0), 0.85), 1.0);
}
