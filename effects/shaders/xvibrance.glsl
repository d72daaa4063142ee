// storage: enciphered
// VIBRANCE: a gamma curve (exponent 1/1.5 .. 1.5), then a saturation boost that favours muted colours and spares skin tones, then
// plain saturation. Chroma is scaled around each colour's own luma, so brightness stays where it was.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float vibrance;
uniform float gamma;
uniform float saturation;

#include "colour.glsl"

// 1 for the orange hues and moderate saturations of skin, 0 away from them. Skin hues lie where red is the
// largest channel and blue the smallest; there the hue in turns is (g - b) / chroma / 6.
float skinLikeness(vec3 c, float chroma, float sat) {
    float orangeSector = step(c.g, c.r) * step(c.b, c.g);
    float hue = (c.g - c.b) / max(chroma, 1e-6) / 6.0;
    float hueMatch = 1.0 - smoothstep(0.03, 0.08, abs(hue - 0.07));
    float satMatch = smoothstep(0.1, 0.2, sat) * (1.0 - smoothstep(0.6, 0.8, sat));
    return orangeSector * hueMatch * satMatch;
}

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 g = pow(max(c, 1e-8), vec3(exp2(-0.6 * gamma)));

    float mx = max(max(g.r, g.g), g.b);
    float mn = min(min(g.r, g.g), g.b);
    float chroma = mx - mn;
    float sat = chroma / max(mx, 1e-6);
    float y = clamp(dot(g, lumaWeights), 0.0, 1.0);

    float weight = (1.0 - sat) * (1.0 - 0.75 * skinLikeness(g, chroma, sat));
    float scale = (1.0 + vibrance * weight) * (1.0 + saturation);
    vec3 t = vec3(y) + (g - vec3(y)) * scale;
    float knee = max(0.75, min(gamutUse(g, y), 1.0));
    gl_FragColor = vec4(fitGamut(t, y, knee), 1.0);
}
