// storage: enciphered
// HATCHES, first two presets: pencil. The first pass's colour gives the tone, its alpha the edges; the tone is
// drawn with the hatch textures in graphite on white paper and the edges are outlined. The first preset is a
// light pencil; the second a soft, dark charcoal on warmer paper, with heavier outlines.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D hatchTexture1;
uniform sampler2D hatchTexture2;
uniform sampler2D hatchTexture3;
uniform sampler2D hatchTexture4;
uniform sampler2D hatchTexture5;
uniform float width;
uniform float height;
uniform float radius;
uniform float mode;

#include "picture.glsl"
#include "hatching.glsl"

void main() {
    vec4 source = texture2D(heroTexture, TextureCoord);
    float charcoal = step(0.5, mode);
    float y = luma(source.rgb);
    // Charcoal lays more tone: its darkness follows a steeper curve.
    float darkness = mix(1.0 - y, sqrt(1.0 - y), charcoal);
    float ink = hatchInk(darkness * 1.05, hatchPlace(0.0));
    float outline = (1.0 - source.a) * mix(0.75, 1.0, charcoal);
    ink = max(ink, outline);
    vec3 paper = mix(vec3(0.98, 0.98, 0.97), vec3(0.95, 0.92, 0.86), charcoal);
    vec3 lead = mix(vec3(0.22, 0.22, 0.24), vec3(0.08, 0.07, 0.07), charcoal);
    gl_FragColor = vec4(mix(paper, lead, ink), 1.0);
}
