// storage: enciphered
// ESCHER, first preset: a tessellation in Escher's manner. The plane is divided into interlocking tiles: the
// square grid's lines are bent into sine curves of one tile's period, so every tile is the same shape and each
// bump fits the next tile's hollow. Every tile holds the picture's middle square, turned a quarter more from
// tile to tile around each corner (a pinwheel), tinted warm and cool in turn, and the tiles are outlined as in
// a print. The Feature slider sets the tiles' size: from nine to three and a half across.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"

const float bend = 0.16;  // how far a tile's sides bulge, in tiles

void main() {
    float across = mix(9.0, 3.5, clamp(radius, 0.0, 1.0));
    vec2 p = (TextureCoord - 0.5) / pictureUnit() * across + 0.5;
    // Each line of the grid bent by a displacement that repeats every tile: every tile is a translate.
    vec2 q = p + bend * vec2(sin(6.2831853 * p.y), sin(6.2831853 * p.x));
    vec2 cell = floor(q);
    vec2 local = p - cell - 0.5;  // from the tile's middle, undistorted

    // A quarter turn more per step around each corner of four tiles.
    vec2 parity = mod(cell, 2.0);
    float turns = parity.x + 3.0 * parity.y - 2.0 * parity.x * parity.y;  // 0, 1, 3, 2
    float angle = 1.5707963 * turns;
    float c = cos(angle), s = sin(angle);
    local = vec2(c * local.x - s * local.y, s * local.x + c * local.y);

    vec2 square = vec2(min(width, height)) / vec2(width, height);
    vec3 colour = texture2D(heroTexture, 0.5 + local * 0.8 * square).rgb;

    // Warm and cool tiles alternate, as in a two-colour print.
    float warm = mod(cell.x + cell.y, 2.0);
    vec3 tint = mix(vec3(0.86, 0.93, 1.05), vec3(1.06, 0.97, 0.85), warm);
    colour = clamp(colour * tint, 0.0, 1.0);

    // Outlines along the bent lines, about a pixel and a half of a 1000-pixel picture wide.
    vec2 toLine = abs(fract(q + 0.5) - 0.5);
    float line = min(toLine.x, toLine.y);
    float lineWidth = 0.0022 * across;
    float pixel = across / pictureSide();
    float outline = 1.0 - smoothstep(lineWidth - pixel, lineWidth + pixel, line);
    gl_FragColor = vec4(mix(colour, vec3(0.08, 0.07, 0.06), 0.85 * outline), 1.0);
}
