// storage: enciphered
// MULTI, second preset: a repeat. Copies of the whole picture, every other one mirrored so that they meet
// without a seam, in a grid centred on the middle. The Feature slider sets how many: two copies along each side
// at its right end, four at its left.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

void main() {
    float copies = mix(4.0, 2.0, radius);
    vec2 g = (TextureCoord - 0.5) * copies;
    vec2 id = floor(g);
    vec2 f = g - id;
    vec2 odd = mod(id, 2.0);
    vec2 q = mix(f, 1.0 - f, odd);
    gl_FragColor = vec4(texture2D(heroTexture, q).rgb, 1.0);
}
