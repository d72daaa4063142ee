// storage: enciphered
// BORDERS: a frame in the picked colour, the same width on every side, with softly rounded inner corners like a
// cut mat. The Feature slider sets the width, from a hairline to a tenth of the shorter side; the inner edge
// is smoothed over one pixel so it stays clean at every working size.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float red1;
uniform float green1;
uniform float blue1;
uniform float width;
uniform float height;

void main() {
    vec4 o = texture2D(heroTexture, TextureCoord);
    vec2 size = vec2(width, height);
    float border = min(width, height) * mix(0.006, 0.1, radius);
    float corner = border * 0.35;

    // Signed distance in pixels from the inner rounded rectangle (positive in the frame).
    vec2 q = abs(TextureCoord * size - size * 0.5) - (size * 0.5 - vec2(border + corner));
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner;
    float cover = clamp(outside + 0.5, 0.0, 1.0);

    gl_FragColor = vec4(mix(o.rgb, vec3(red1, green1, blue1), cover), 1.0);
}
