// The last pass of several multi-pass effects: a light, edge-aware smoothing that takes the jaggies out of
// the pass before without blurring the picture (after Lottes' FXAA, with green standing for luma). Four
// diagonal neighbours give the edge's direction; two taps along the edge replace the pixel only where the
// neighbours differ, so flat areas and soft gradients pass unchanged.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

const float reduceMin = 1.0 / 128.0;
const float reduceMul = 1.0 / 8.0;
const float spanMax = 4.0;

void main(void)
{
    vec2 px = vec2(1.0 / width, 1.0 / height);
    vec3 m = texture2D(heroTexture, TextureCoord).rgb;
    float lumaNW = texture2D(heroTexture, TextureCoord + vec2(-1.0, 1.0) * px).g;
    float lumaNE = texture2D(heroTexture, TextureCoord + vec2(1.0, 1.0) * px).g;
    float lumaSW = texture2D(heroTexture, TextureCoord + vec2(-1.0, -1.0) * px).g;
    float lumaSE = texture2D(heroTexture, TextureCoord + vec2(1.0, -1.0) * px).g;
    float lumaM = m.g;

    // Across the luma gradient is along the edge.
    vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * reduceMul, reduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-spanMax), vec2(spanMax)) * px;

    vec3 along = 0.5 * (texture2D(heroTexture, TextureCoord + dir * (1.0 / 3.0 - 0.5)).rgb +
                        texture2D(heroTexture, TextureCoord + dir * (2.0 / 3.0 - 0.5)).rgb);

    // Only where the neighbourhood holds an edge; a faint one is left as it is.
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    float edge = clamp((lumaMax - lumaMin - 0.04) * 12.5, 0.0, 1.0);
    gl_FragColor = vec4(mix(m, along, edge), 1.0);
}
