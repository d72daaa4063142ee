// storage: enciphered
// PAINTERLY, second preset (tablets): watercolour. The picture is read through a slow wobble, as wet paint
// bleeds, and softly averaged; colour gathers darker where washes meet (the edge darkening of dried pigment),
// the tones are lifted and lightly desaturated, and the paper's grain shows through. "aa" follows.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "picture.glsl"

// A number in [0, 1) that looks random for each whole number p (Hoskins' hash, no sine).
float hash11(float p) {
    p = fract(p * 0.1031);
    p *= p + 33.33;
    p *= p + p;
    return fract(p);
}

// Smooth value noise over a grid of cells one unit wide.
float valueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = hash11(i.x + 157.0 * i.y);
    float b = hash11(i.x + 1.0 + 157.0 * i.y);
    float c = hash11(i.x + 157.0 * (i.y + 1.0));
    float d = hash11(i.x + 1.0 + 157.0 * (i.y + 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec2 unit = pictureUnit();
    vec2 p = TextureCoord / unit;  // in longer sides
    // The wash bleeds by up to a few thousandths of the picture, along slow noise.
    vec2 bleed = vec2(valueNoise(p * 60.0), valueNoise(p * 60.0 + 17.0)) - 0.5;
    vec2 uv = TextureCoord + bleed * 0.006 * unit;

    vec2 o = 0.003 * unit;
    vec3 c = texture2D(heroTexture, uv).rgb;
    vec3 n = texture2D(heroTexture, uv + vec2(0.0, o.y)).rgb;
    vec3 s = texture2D(heroTexture, uv - vec2(0.0, o.y)).rgb;
    vec3 e = texture2D(heroTexture, uv + vec2(o.x, 0.0)).rgb;
    vec3 w = texture2D(heroTexture, uv - vec2(o.x, 0.0)).rgb;
    vec3 wash = 0.4 * c + 0.15 * (n + s + e + w);

    // Where the wash changes, pigment pools and dries darker.
    float change = length(n - s) + length(e - w);
    float pooling = smoothstep(0.05, 0.35, change);

    // Lifted, lighter colour: water thins the pigment.
    float y = luma(wash);
    vec3 colour = vec3(y) + (wash - vec3(y)) * 0.85;
    colour = 1.0 - (1.0 - colour) * 0.82;
    colour *= 1.0 - 0.22 * pooling;

    // Paper grain: the pigment settles into the paper's hollows.
    float grain = valueNoise(p * 900.0) * 0.6 + valueNoise(p * 300.0) * 0.4;
    colour *= 0.94 + 0.08 * grain;
    gl_FragColor = vec4(clamp(colour, 0.0, 1.0), 1.0);
}
