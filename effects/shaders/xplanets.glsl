// storage: enciphered
// DEFORMS, first preset: a little planet. The picture is taken as a panorama and wrapped stereographically
// around its bottom row: the ground in the middle, the sky all around. Its left and right edges meet straight
// above the middle, where the two are blended so no seam shows. The centred Feature slider sets the size of
// the planet (the circle its horizon draws).
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

const float pi = 3.14159265;
const float seamBlend = 0.08;  // the share of the turn over which the edges are blended

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    // Units of half the shorter side: the inscribed circle has radius 1.
    vec2 d = (TextureCoord - 0.5) * size / (0.5 * min(size.x, size.y));
    float horizon = 0.5 * exp2(radius);
    float v = 2.0 / pi * atan(length(d) / horizon);
    // Straight down from the middle is the picture's middle column; straight up its two edges.
    float u = atan(d.x, -d.y) / (2.0 * pi) + 0.5;
    vec3 near = texture2D(heroTexture, vec2(u, v)).rgb;
    vec3 across = texture2D(heroTexture, vec2(1.0 - u, v)).rgb;
    float seam = 0.5 * (1.0 - smoothstep(0.0, seamBlend, min(u, 1.0 - u)));
    gl_FragColor = vec4(mix(near, across, seam), 1.0);
}
