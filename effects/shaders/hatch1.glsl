// storage: enciphered
// HATCHES, presets 3 to 8: hatching in colour and ink, one look per preset: coloured pencil (the strokes
// carry the picture's colours), sepia ink on cream, blue ballpoint, ink over a light watercolour wash of the
// picture, white chalk on black paper (the light is drawn), and red chalk on warm paper. Tone from the first
// pass's colour, outlines from its alpha, as for pencil.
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

// 1 for the preset row r, else 0; a row beyond the list counts as the nearest.
float preset(float r) { return 1.0 - step(0.5, abs(clamp(mode, 2.0, 7.0) - r)); }

void main() {
    vec4 source = texture2D(heroTexture, TextureCoord);
    vec3 colour = source.rgb;
    float y = luma(colour);
    float pencil = preset(2.0), sepia = preset(3.0), ballpoint = preset(4.0), wash = preset(5.0),
          chalk = preset(6.0), sanguine = preset(7.0);

    // Chalk on black draws the light, every other look the dark.
    float darkness = mix(1.0 - y, sqrt(y), chalk);
    float turn = 0.35 * ballpoint - 0.5 * sanguine + 0.2 * chalk;
    float ink = max(hatchInk(darkness, hatchPlace(turn)), (1.0 - source.a) * (1.0 - chalk));

    vec3 saturated = clamp(vec3(y) + (colour - vec3(y)) * 1.6, 0.0, 1.0);
    vec3 paper = vec3(0.98) * (pencil + ballpoint) + vec3(0.96, 0.91, 0.8) * sepia +
                 mix(vec3(1.0), colour, 0.45) * wash + vec3(0.06) * chalk + vec3(0.95, 0.88, 0.78) * sanguine;
    vec3 strokes = saturated * 0.75 * pencil + vec3(0.33, 0.2, 0.1) * sepia + vec3(0.1, 0.16, 0.45) * ballpoint +
                   vec3(0.1, 0.09, 0.1) * wash + vec3(0.95, 0.95, 0.92) * chalk + vec3(0.6, 0.2, 0.12) * sanguine;
    gl_FragColor = vec4(mix(paper, strokes, ink), 1.0);
}
