// storage: enciphered
// HALFTONE: the picture printed with dot screens, each dot as large as the tone at its screen cell's centre asks
// (by area), with anti-aliased edges. Presets: black dots on white at 45 degrees; four-colour print (cyan 15,
// magenta 75, yellow 0 and black 45 degrees, black under grey component replacement); pop-art dots of the
// picture's own saturated colours on white in a square grid; and newsprint, dark grey dots with ragged edges on
// cream paper. The Feature slider sets the dot size: 180 cells across the picture's longer side at its left end,
// 60 at its right.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

// The dot screen turned by angle: the centre of the pixel's cell (pixels) and the pixel's offset from it
// (cell units).
void screenCell(vec2 pixel, float cell, float angle, out vec2 centre, out vec2 offset) {
    vec2 g = turned(pixel, -angle) / cell;
    vec2 id = floor(g) + 0.5;
    offset = g - id;
    centre = turned(id * cell, angle);
}

// How much of the pixel a dot of ink coverage a (0 to 1 of the cell's area) covers.
float inkDot(float a, vec2 offset, float softness) {
    float r = sqrt(max(a, 0.0) / pi) + 0.15 * a * a * a * a;  // grows past the circle to fill the cell at 1
    return 1.0 - smoothstep(r - softness, r + softness, length(offset));
}

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float cell = max(size.x, size.y) / mix(180.0, 60.0, radius);  // pixels
    vec2 pixel = TextureCoord * size;
    float soft = 0.7 / cell;

    vec2 centreC, offsetC, centreM, offsetM, centreY, offsetY, centreK, offsetK;
    screenCell(pixel, cell, 0.2617994, centreC, offsetC);
    screenCell(pixel, cell, 1.3089969, centreM, offsetM);
    screenCell(pixel, cell, 0.0, centreY, offsetY);
    screenCell(pixel, cell, 0.7853982, centreK, offsetK);
    vec3 colourC = texture2D(heroTexture, centreC / size).rgb;
    vec3 colourM = texture2D(heroTexture, centreM / size).rgb;
    vec3 colourY = texture2D(heroTexture, centreY / size).rgb;
    vec3 colourK = texture2D(heroTexture, centreK / size).rgb;

    vec3 result;
    if (mode < 0.5) {
        float ink = inkDot(pow(1.0 - dot(colourK, lumaWeights), 1.15), offsetK, soft);
        result = mix(vec3(0.98, 0.97, 0.95), vec3(0.07), ink);
    } else if (mode < 1.5) {
        // Each screen's ink from the colour under its own cell.
        float k = 1.0 - max(colourK.r, max(colourK.g, colourK.b));
        float c = (1.0 - colourC.r - k) / max(1.0 - k, 1e-3);
        float m = (1.0 - colourM.g - k) / max(1.0 - k, 1e-3);
        float y = (1.0 - colourY.b - k) / max(1.0 - k, 1e-3);
        float cyan = inkDot(c, offsetC, soft), magenta = inkDot(m, offsetM, soft), yellow = inkDot(y, offsetY, soft);
        float black = inkDot(k * 0.9, offsetK, soft);
        result = vec3(0.98, 0.97, 0.95) * mix(vec3(1.0), vec3(0.0, 0.63, 0.89), cyan) *
                 mix(vec3(1.0), vec3(0.93, 0.0, 0.55), magenta) * mix(vec3(1.0), vec3(1.0, 0.95, 0.0), yellow) *
                 mix(vec3(1.0), vec3(0.1), black);
    } else if (mode < 2.5) {
        float grey = dot(colourY, lumaWeights);
        vec3 rich = clamp(mix(vec3(grey), colourY, 1.5) * 0.95, 0.0, 1.0);
        float ink = inkDot(clamp(1.15 - grey, 0.2, 1.0), offsetY, soft);
        result = mix(vec3(1.0, 0.99, 0.96), rich, ink);
    } else {
        float rough = 0.07 * (valueNoise(pixel / (0.3 * cell)) - 0.5);
        float ink = inkDot(0.04 + 0.92 * pow(1.0 - dot(colourK, lumaWeights), 1.2), offsetK + rough, soft * 1.6);
        result = mix(vec3(0.93, 0.91, 0.84), vec3(0.17, 0.17, 0.19), ink);
    }
    gl_FragColor = vec4(clamp(result, 0.0, 1.0), 1.0);
}
