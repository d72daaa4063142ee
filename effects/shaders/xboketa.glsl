// storage: enciphered
// LIGHT, second preset: bokeh. Out-of-focus lights float over the picture: soft discs with a brighter rim, in
// three layers of different sizes on grids turned against each other, warm gold to rose, tinged by the picture's
// own colour and screened over it, which is slightly softened and darkened so that they glow. Each disc stays
// inside its grid cell, so a pixel looks at one cell per layer. The Feature slider sets their size.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

// The light of one layer at q (picture units), its grid of `cells` across the picture turned by `angle`.
vec3 lights(vec2 q, float cells, float angle, float size, vec3 hue) {
    vec2 g = turned(q, angle) * cells + 7.3 * angle;
    vec2 cell = floor(g);
    vec2 shape = hash22(cell);
    vec2 look = hash22(cell + 19.0);
    float r = (0.2 + 0.25 * shape.x) * size;
    vec2 centre = cell + 0.5 + (hash22(cell + 5.0) - 0.5) * (1.0 - 2.0 * r);
    float d = length(g - centre);
    float disc = 1.0 - smoothstep(r * 0.88, r, d);
    float rim = smoothstep(r * 0.5, r, d) * disc;
    vec3 tint = mix(vec3(1.0, 0.8, 0.45), vec3(1.0, 0.55, 0.65), look.x);
    float present = step(0.45, shape.y);
    return present * (0.3 + 0.5 * look.y) * (0.7 * disc + 0.4 * rim) * mix(tint, hue, 0.45);
}

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    vec2 q = TextureCoord * size / max(size.x, size.y);
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    vec3 hue = c / max(max(c.r, max(c.g, c.b)), 0.05);
    float scale = mix(0.45, 1.0, radius);
    vec3 glow = lights(q, 3.5, 0.35, scale, hue) + 0.85 * lights(q, 6.0, 1.2, scale, hue) +
                0.7 * lights(q, 10.0, 2.1, scale * 0.9, hue);
    vec3 base = mix(c, vec3(grey), 0.1) * 0.88;
    gl_FragColor = vec4(1.0 - (1.0 - base) * (1.0 - min(glow, 1.0)), 1.0);
}
