// storage: enciphered
// DENOISE, first pass: an edge-preserving denoiser, a bilateral filter. Four diagonal taps, each landing
// between four pixels so that it averages them, cover five by five pixels of a 1400-pixel picture (more of a
// larger one); each counts by how close its colour is to the pixel's own, so noise within a surface is
// averaged away while edges and detail beyond the noise stay. "aa" follows.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;

#include "picture.glsl"

vec3 centre;
vec3 sum;
float total;

void tap(vec2 offset) {
    vec3 c = texture2D(heroTexture, TextureCoord + offset).rgb;
    vec3 d = c - centre;
    // Differences beyond strong noise (about 0.09) count for nothing: Tukey's biweight.
    float w = max(1.0 - dot(d, d) * 40.0, 0.0);
    w *= w;
    sum += w * c;
    total += w;
}

void main() {
    vec2 o = max(1.5 * pictureSide() / 1400.0, 1.5) * pixelStep();
    centre = texture2D(heroTexture, TextureCoord).rgb;
    sum = centre;
    total = 1.0;
    tap(o);
    tap(-o);
    tap(vec2(o.x, -o.y));
    tap(vec2(-o.x, o.y));
    gl_FragColor = vec4(sum / total, 1.0);
}
