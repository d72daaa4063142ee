// storage: enciphered
// HATCHES, first pass: what the hatching pass needs of the picture, in one texture. The colour is the picture
// lightly softened (the hatching draws its tone); alpha carries the edges, 1 where there is none and towards 0
// on strong ones, from the luma gradient over four diagonal taps a thousandth of the picture apart. Nothing of
// it is shown: the next pass draws over it.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "picture.glsl"

void main() {
    vec2 o = max(0.001 * pictureSide(), 1.0) * pixelStep();
    vec3 nw = texture2D(heroTexture, TextureCoord + vec2(-o.x, o.y)).rgb;
    vec3 ne = texture2D(heroTexture, TextureCoord + o).rgb;
    vec3 sw = texture2D(heroTexture, TextureCoord - o).rgb;
    vec3 se = texture2D(heroTexture, TextureCoord + vec2(o.x, -o.y)).rgb;
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float lnw = luma(nw), lne = luma(ne), lsw = luma(sw), lse = luma(se);
    vec2 gradient = vec2((lne + lse) - (lnw + lsw), (lnw + lne) - (lsw + lse));
    float edge = smoothstep(0.08, 0.45, length(gradient));
    vec3 soft = 0.5 * c + 0.125 * (nw + ne + sw + se);
    gl_FragColor = vec4(soft, 1.0 - edge);
}
