// storage: enciphered
// STRAIGHT: turns the picture by up to 15 degrees either way (the centred Feature slider) and zooms in just
// enough that the largest centred crop of the picture's own shape fits inside the turned picture: no corner shows.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

const float largestTurn = 0.2617994;  // 15 degrees

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float angle = radius * largestTurn;
    float c = cos(angle), s = sin(angle);
    float zoom = min(size.x / (size.x * c + size.y * abs(s)), size.y / (size.x * abs(s) + size.y * c));
    vec2 d = (TextureCoord - 0.5) * size * zoom;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    gl_FragColor = vec4(texture2D(heroTexture, q / size + 0.5).rgb, 1.0);
}
