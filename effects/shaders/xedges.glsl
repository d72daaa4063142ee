// storage: enciphered
// EDGES: the picture's edges from a Sobel operator, read as four bilinear samples at the corners of the pixel
// (each the mean of a 2 x 2 block, which makes the four an exact Sobel pair at one pixel's step; larger pictures
// step further, so every size shows the same edges). Presets: ink lines on paper, neon (the edges glowing in
// their own colour on black), comic (softly posterised colour with black outlines) and relief (a grey emboss lit
// from the top left). The Feature slider sets how strongly the edges show.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float width;
uniform float height;

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float stepPixels = max(1.0, max(size.x, size.y) / 1024.0);
    vec2 corner = 0.5 * stepPixels / size;
    vec2 p = TextureCoord;
    vec3 topLeft = texture2D(heroTexture, p + vec2(-corner.x, corner.y)).rgb;
    vec3 topRight = texture2D(heroTexture, p + corner).rgb;
    vec3 bottomLeft = texture2D(heroTexture, p - corner).rgb;
    vec3 bottomRight = texture2D(heroTexture, p + vec2(corner.x, -corner.y)).rgb;
    vec3 c = texture2D(heroTexture, p).rgb;
    // Sobel's sums over four, per channel.
    vec3 gx = topRight + bottomRight - topLeft - bottomLeft;
    vec3 gy = topLeft + topRight - bottomLeft - bottomRight;
    float gain = mix(0.35, 1.0, radius);
    float lumaX = dot(gx, lumaWeights), lumaY = dot(gy, lumaWeights);
    float edge = smoothstep(0.06, 0.3, length(vec2(lumaX, lumaY)) * 4.0 * gain);

    vec3 result;
    if (mode < 0.5) {
        result = vec3(0.97, 0.96, 0.93) * (1.0 - 0.92 * edge);
    } else if (mode < 1.5) {
        vec3 glow = sqrt(gx * gx + gy * gy) * 4.0 * gain;
        float grey = dot(c, lumaWeights);
        vec3 hue = clamp(mix(vec3(grey), c, 1.8), 0.0, 1.0) / max(grey, 0.25);
        result = 1.0 - exp(-2.5 * (length(glow) * hue + 0.25 * glow));
    } else if (mode < 2.5) {
        float grey = max(dot(c, lumaWeights), 1e-3);
        float levels = 4.0;
        float stepped = floor(grey * levels) / levels;
        float level = stepped + smoothstep(0.35, 0.65, fract(grey * levels)) / levels;
        vec3 poster = clamp(c * (0.15 + level) / (0.15 + grey), 0.0, 1.0);
        float outline = smoothstep(0.35, 0.6, edge);
        result = mix(poster, vec3(0.04), outline);
    } else {
        float relief = 0.5 + 2.2 * gain * (lumaY - lumaX);
        result = vec3(relief) * vec3(1.0, 0.99, 0.96);
    }
    gl_FragColor = vec4(clamp(result, 0.0, 1.0), 1.0);
}
