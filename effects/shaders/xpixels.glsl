// storage: enciphered
// PIXELS: the picture in square cells of their average colour. Presets: plain blocks, round LEDs on a dark
// panel, Truchet tiles (the auxiliary texture's quarter arcs, mirrored or not by the cell's tone against an
// ordered dither, so tones become patterns of arcs in the cell's colour), and eight-bit colour: each channel in
// six levels, lightly dithered cell by cell. The Feature slider sets the cell size: 120 cells across the picture's
// longer side at its left end, 40 at its right.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float cell = max(size.x, size.y) / mix(120.0, 40.0, radius);  // pixels
    vec2 g = TextureCoord * size / cell;
    vec2 id = floor(g);
    vec2 f = g - id;
    // Four samples at the cell's quarter points, each already the mean of four pixels.
    vec2 centre = (id + 0.5) * cell / size;
    vec2 quarter = 0.25 * cell / size;
    vec3 average = 0.25 * (texture2D(heroTexture, centre + quarter).rgb + texture2D(heroTexture, centre - quarter).rgb +
                           texture2D(heroTexture, centre + vec2(quarter.x, -quarter.y)).rgb +
                           texture2D(heroTexture, centre + vec2(-quarter.x, quarter.y)).rgb);
    float tone = dot(average, vec3(0.2126, 0.7152, 0.0722));
    float threshold = bayer4(id);
    float arcs = texture2D(curveTexture, vec2(tone > threshold ? 1.0 - f.x : f.x, f.y)).r;
    float pixel = 1.0 / cell;

    vec3 c;
    if (mode < 0.5) {
        c = average;
    } else if (mode < 1.5) {
        float lit = 1.0 - smoothstep(0.4 - pixel, 0.4 + pixel, length(f - 0.5));
        c = mix(vec3(0.03, 0.03, 0.035), min(average * 1.15 + 0.03, 1.0), lit);
    } else if (mode < 2.5) {
        c = mix(average * 0.45, mix(average, vec3(1.0), 0.25), arcs);
    } else {
        c = floor(average * 5.0 + 0.5 + 0.6 * (threshold - 0.5)) / 5.0;
    }
    gl_FragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
