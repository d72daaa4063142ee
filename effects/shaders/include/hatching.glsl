// Tone hatching from the renderer's five hatch textures, lightest (hatchTexture1) to darkest (hatchTexture5):
// a tonal art map. A darkness of 0 is bare paper, 1 all five textures' strokes over each other; between two
// levels both blend, so the tone changes smoothly. Put in after "picture.glsl", with the five samplers and
// "radius" declared.

// Where the hatching tiles lie: a tile of hatching covers from a twentieth to a seventh of the picture's
// longer side, set by the Feature slider; turn rotates the strokes.
vec2 hatchPlace(float turn) {
    float tile = mix(0.05, 0.14, clamp(radius, 0.0, 1.0));
    vec2 p = TextureCoord / pictureUnit() / tile;
    float c = cos(turn), s = sin(turn);
    return vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

// One texture's strokes, darkened: the textures draw in soft greys, the hatching wants firm strokes.
float strokes(sampler2D hatching, vec2 uv) { return clamp(texture2D(hatching, uv).r * 2.2 - 1.2, 0.0, 1.0); }

// How much ink the hatching lays at a darkness, 0 (paper) to 1. Each level keeps the strokes of the lighter
// ones (the textures are read turned, so their strokes cross), and the deepest shadow gets a graphite fill.
float hatchInk(float darkness, vec2 place) {
    vec2 uv = fract(place);
    float level1 = strokes(hatchTexture1, uv);
    float level2 = level1 * strokes(hatchTexture2, uv.yx);
    float level3 = level2 * strokes(hatchTexture3, vec2(1.0 - uv.x, uv.y));
    float level4 = level3 * strokes(hatchTexture4, vec2(uv.y, 1.0 - uv.x));
    float level5 = level4 * strokes(hatchTexture5, uv);
    float d = clamp(darkness, 0.0, 1.0);
    float p = d * 5.0;
    float tone = 1.0 - clamp(p, 0.0, 1.0);
    tone += level1 * max(0.0, 1.0 - abs(p - 1.0));
    tone += level2 * max(0.0, 1.0 - abs(p - 2.0));
    tone += level3 * max(0.0, 1.0 - abs(p - 3.0));
    tone += level4 * max(0.0, 1.0 - abs(p - 4.0));
    tone += level5 * clamp(p - 4.0, 0.0, 1.0);
    float fill = 0.7 * smoothstep(0.5, 1.0, d);
    return 1.0 - tone * (1.0 - fill);
}
