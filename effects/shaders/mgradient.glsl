// storage: plain
// GRADIENT: a vertical gradient of two colours, colour 1 rising towards the top and half of colour 2 towards
// the bottom (the Feature slider weighs them), blended over the picture by the preset: 0 hard light,
// 1 overlay, 2 hue, 3 screen, 4 multiply at half strength. The alpha is the picture's.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float red1;
uniform float green1;
uniform float blue1;
uniform float red2;
uniform float green2;
uniform float blue2;

// Hue, saturation, lightness, each 0 to 1; a grey has hue and saturation 0.
vec3 RGBToHSL(vec3 color)
{
    float fmin = min(min(color.r, color.g), color.b);
    float fmax = max(max(color.r, color.g), color.b);
    float delta = fmax - fmin;
    vec3 hsl = vec3(0.0, 0.0, (fmax + fmin) / 2.0);
    if (delta != 0.0) {
        hsl.y = hsl.z < 0.5 ? delta / (fmax + fmin) : delta / (2.0 - fmax - fmin);
        vec3 d = ((vec3(fmax) - color) / 6.0 + delta / 2.0) / delta;
        if (color.r == fmax)
            hsl.x = d.b - d.g;
        else if (color.g == fmax)
            hsl.x = 1.0 / 3.0 + d.r - d.b;
        else
            hsl.x = 2.0 / 3.0 + d.g - d.r;
        if (hsl.x < 0.0)
            hsl.x += 1.0;
        else if (hsl.x > 1.0)
            hsl.x -= 1.0;
    }
    return hsl;
}

float HueToRGB(float f1, float f2, float hue)
{
    if (hue < 0.0)
        hue += 1.0;
    else if (hue > 1.0)
        hue -= 1.0;
    if (6.0 * hue < 1.0)
        return f1 + (f2 - f1) * 6.0 * hue;
    if (2.0 * hue < 1.0)
        return f2;
    if (3.0 * hue < 2.0)
        return f1 + (f2 - f1) * (2.0 / 3.0 - hue) * 6.0;
    return f1;
}

vec3 HSLToRGB(vec3 hsl)
{
    if (hsl.y == 0.0)
        return vec3(hsl.z);
    float f2 = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.y * hsl.z;
    float f1 = 2.0 * hsl.z - f2;
    return vec3(HueToRGB(f1, f2, hsl.x + 1.0 / 3.0), HueToRGB(f1, f2, hsl.x), HueToRGB(f1, f2, hsl.x - 1.0 / 3.0));
}

void main(void)
{
    vec4 o = texture2D(heroTexture, TextureCoord);
    float y = TextureCoord.y;
    vec3 c1 = vec3(red1, green1, blue1);
    vec3 c2 = vec3(red2, green2, blue2);
    float m = radius / 2.0;
    vec3 g = c1 * y * m + (c2 / 2.0) * (1.0 - y) * (1.0 - m / 2.0);

    vec3 result;
    if (mode < 0.5) {
        result = mix(2.0 * g * o.rgb, 1.0 - 2.0 * (1.0 - g) * (1.0 - o.rgb), step(0.5, g));
    } else if (mode < 1.5) {
        result = mix(2.0 * o.rgb * g, 1.0 - 2.0 * (1.0 - o.rgb) * (1.0 - g), step(0.5, o.rgb));
    } else if (mode < 2.5) {
        vec3 base = RGBToHSL(o.rgb);
        result = HSLToRGB(vec3(RGBToHSL(g).x, base.y, base.z));
    } else if (mode < 3.5) {
        result = 1.0 - (1.0 - o.rgb) * (1.0 - g);
    } else {
        result = o.rgb * g * 0.5 + g * 0.5;
    }
    gl_FragColor = vec4(result, o.a);
}
