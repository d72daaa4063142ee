// storage: enciphered
// SIMPLIFY: one step of Perona-Malik diffusion; the effect runs it five or seven times, each pass over the one
// before, which flattens the picture into calm areas of colour while its edges stay. Every pixel moves
// towards its four neighbours, each by a conductance that falls with their colour difference
// (g = 1 / (1 + (d / K)^2)), so smoothing runs within areas and stops at edges. The Feature slider sets
// both the step's reach and K: from a light clean-up to a flat, poster-like picture.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float width;
uniform float height;
uniform float radius;

#include "picture.glsl"

float contrast;  // K

vec3 flow(vec3 c, vec2 offset) {
    vec3 n = texture2D(heroTexture, TextureCoord + offset).rgb;
    vec3 d = n - c;
    float g = 1.0 / (1.0 + dot(d, d) / (contrast * contrast));
    return g * d;
}

void main() {
    float strength = clamp(radius, 0.0, 1.0);
    contrast = 0.04 + 0.14 * strength;
    vec2 reach = (0.0007 + 0.0028 * strength) * pictureUnit();

    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 change = flow(c, vec2(reach.x, 0.0)) + flow(c, vec2(-reach.x, 0.0)) + flow(c, vec2(0.0, reach.y)) +
                  flow(c, vec2(0.0, -reach.y));
    // The step of a quarter per neighbour, the scheme's stable limit: a pixel never passes its neighbours.
    gl_FragColor = vec4(clamp(c + 0.25 * change, 0.0, 1.0), 1.0);
}
