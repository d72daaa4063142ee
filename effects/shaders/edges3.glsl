// storage: enciphered
// PAINTERLY, first preset on a tablet: ink along the edges of the paint of the pass before. The luma gradient
// over four diagonal taps (each averaging a small square) finds the edges; strong ones are drawn in a dark
// brown ink of about a thousandth of the picture, weak ones fade out.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "picture.glsl"

void main() {
    vec2 o = max(0.0007 * pictureSide(), 1.0) * pixelStep();
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float nw = luma(texture2D(heroTexture, TextureCoord + vec2(-o.x, o.y)).rgb);
    float ne = luma(texture2D(heroTexture, TextureCoord + o).rgb);
    float sw = luma(texture2D(heroTexture, TextureCoord - o).rgb);
    float se = luma(texture2D(heroTexture, TextureCoord + vec2(o.x, -o.y)).rgb);
    vec2 gradient = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    float ink = smoothstep(0.12, 0.4, length(gradient));
    vec3 inkColour = vec3(0.16, 0.11, 0.08);
    gl_FragColor = vec4(mix(c, inkColour, 0.85 * ink), 1.0);
}
