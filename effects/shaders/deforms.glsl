// storage: enciphered
// DEFORMS, presets 2 to 5: lens deformations inside the circle inscribed in the picture, fading to nothing at
// its rim with no crease: a fisheye bulge, a pinch, a twirl, and a funhouse mirror that widens the middle band
// of the picture. The centred Feature slider sets the strength; at its middle each preset shows its own look.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float halfSide = 0.5 * min(size.x, size.y);
    vec2 d = (TextureCoord - 0.5) * size / halfSide;
    // (1 - r^2)^2: 1 in the middle, 0 with a level slope at the rim and beyond.
    float fade = 1.0 - min(dot(d, d), 1.0);
    fade *= fade;
    float strength = 0.55 + 0.4 * radius;
    vec2 source;
    if (mode < 1.5) {
        source = d * (1.0 - strength * fade);
    } else if (mode < 2.5) {
        source = d * (1.0 + strength * fade);
    } else if (mode < 3.5) {
        float angle = (3.0 + 2.5 * radius) * fade;
        float c = cos(angle), s = sin(angle);
        source = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    } else {
        // The band's height runs over the whole picture: -1 at the bottom row, 1 at the top.
        float y = (TextureCoord.y - 0.5) * 2.0;
        float waist = 1.0 - y * y;
        source = vec2(d.x * (1.0 - 0.75 * strength * waist * waist), d.y);
    }
    gl_FragColor = vec4(texture2D(heroTexture, source * halfSide / size + 0.5).rgb, 1.0);
}
