// storage: enciphered
// TILES, presets 1 to 3: ceramic squares (the picture runs on under a glaze, each tile bevelled and a shade off
// its neighbours, in pale grout), glass blocks (each square shows a small lensed view of what lies behind it) and
// hexagonal mosaic stones of one colour each in dark grout. The Feature slider sets the tile size: 60 tiles
// across the picture's longer side at its left end, 20 at its right.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float tile = max(size.x, size.y) / mix(60.0, 20.0, radius);  // pixels
    float pixel = 1.0 / tile;                                   // one pixel in tile units
    vec2 g = TextureCoord * size / tile;
    vec2 id = floor(g);
    vec2 f = g - id;
    float edge = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));

    vec2 source;       // where the tile's colour comes from, in pixels
    float grout;       // 1 in the joints
    vec3 groutColour;
    float light;       // > 0 lights towards white, < 0 shades towards black
    float variation;   // the tile's own shade
    if (mode < 0.5) {
        source = g * tile;
        grout = 1.0 - smoothstep(0.035 - pixel, 0.035 + pixel, edge);
        groutColour = vec3(0.86, 0.85, 0.81);
        // Light from the top left: the bevel's left and top faces catch it.
        float lit = smoothstep(0.16, 0.0, f.x) + smoothstep(0.84, 1.0, f.y);
        float dark = smoothstep(0.84, 1.0, f.x) + smoothstep(0.16, 0.0, f.y);
        light = 0.22 * lit - 0.26 * dark + 0.06 * (1.0 - smoothstep(0.0, 0.35, length(f - vec2(0.3, 0.72))));
        variation = 0.93 + 0.1 * hash12(id);
    } else if (mode < 1.5) {
        vec2 local = f - 0.5;
        source = (id + 0.5 + local * (0.55 + 0.8 * dot(local, local))) * tile;
        grout = 1.0 - smoothstep(0.03 - pixel, 0.03 + pixel, edge);
        groutColour = vec3(0.12, 0.13, 0.14);
        // A highlight towards the top left, and the block's rim darker.
        light = 0.3 * smoothstep(0.3, 0.0, length(local - vec2(-0.22, 0.22))) -
                0.35 * smoothstep(0.3, 0.5, max(abs(local.x), abs(local.y)));
        variation = 1.0;
    } else {
        // Pointy-topped hexagons of width 1 tile: two offset rectangular lattices, the nearer centre wins.
        const vec2 lattice = vec2(1.0, 1.7320508);
        vec2 a = mod(g, lattice) - 0.5 * lattice;
        vec2 b = mod(g - 0.5 * lattice, lattice) - 0.5 * lattice;
        vec2 local = dot(a, a) < dot(b, b) ? a : b;
        vec2 centre = g - local;
        float hexEdge = 0.5 - max(abs(local.x), 0.5 * abs(local.x) + 0.8660254 * abs(local.y));
        source = centre * tile;
        grout = 1.0 - smoothstep(0.045 - pixel, 0.045 + pixel, hexEdge);
        groutColour = vec3(0.16, 0.15, 0.14);
        light = 0.12 * local.y - 0.1 * smoothstep(0.14, 0.0, hexEdge);
        variation = 0.94 + 0.12 * hash12(floor(centre * 2.0));
    }
    vec3 c = texture2D(heroTexture, source / size).rgb * variation;
    c = mix(c, vec3(step(0.0, light)), min(abs(light), 1.0));
    gl_FragColor = vec4(mix(clamp(c, 0.0, 1.0), groutColour, grout), 1.0);
}
