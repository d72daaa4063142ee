// storage: enciphered
// TILES, preset 4: stained glass. The picture is cut into irregular panes (cells around jittered points), each of
// the colour under its point, a little richer and glowing towards its middle, held in dark leading. The Feature
// slider sets the pane size: 60 panes across the picture's longer side at its left end, 20 at its right.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

vec2 seed(vec2 cell) { return cell + 0.5 + 0.8 * (hash22(cell) - 0.5); }

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float pane = max(size.x, size.y) / mix(60.0, 20.0, radius);  // pixels
    vec2 g = TextureCoord * size / pane;
    vec2 id = floor(g);

    // The nearest seed, then the distance to the nearest border with the seeds around it (the bisectors).
    vec2 nearest = seed(id);
    float best = 1e9;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            vec2 s = seed(id + vec2(float(x), float(y)));
            float d = dot(s - g, s - g);
            if (d < best) {
                best = d;
                nearest = s;
            }
        }
    float border = 1e9;
    vec2 home = floor(nearest);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            vec2 s = seed(home + vec2(float(x), float(y)));
            vec2 apart = s - nearest;
            if (dot(apart, apart) > 1e-6)
                border = min(border, dot(g - 0.5 * (nearest + s), normalize(apart)) * -1.0);
        }

    vec3 c = texture2D(heroTexture, nearest * pane / size).rgb;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = clamp(mix(vec3(grey), c, 1.3), 0.0, 1.0);
    c *= 0.82 + 0.3 * smoothstep(0.6, 0.0, sqrt(best));
    float pixel = 1.0 / pane;
    float lead = 1.0 - smoothstep(0.05 - pixel, 0.05 + pixel, border);
    gl_FragColor = vec4(mix(clamp(c, 0.0, 1.0), vec3(0.05, 0.05, 0.06), lead), 1.0);
}
