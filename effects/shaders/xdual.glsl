// storage: enciphered
// MULTI, first preset: a mirror. Half of the picture is shown as it is and, beside it, mirrored about the
// picture's middle. The Feature slider chooses the half: its right end mirrors the left half, its left end the
// right half, and between them a window of half the width slides across.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

void main() {
    float start = 0.5 * (1.0 - clamp(radius, 0.0, 1.0));
    float x = 0.5 + start - abs(TextureCoord.x - 0.5);
    gl_FragColor = vec4(texture2D(heroTexture, vec2(x, TextureCoord.y)).rgb, 1.0);
}
