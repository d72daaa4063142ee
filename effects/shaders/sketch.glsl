// storage: base64
// SKETCH: Sobel edges of the colour's length darken the picture. The first preset overlays the pen texture
// (the auxiliary texture) turned by angles that follow the colour, the second a contrasty grey of the edges; both
// end muted by a negative vibrance.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float width;
uniform float height;
uniform float opacity;
uniform float mode;
uniform float radius;

const vec3 lumaWeights = vec3(0.2125, 0.7154, 0.0721);

float intensity(vec2 q) { return length(texture2D(heroTexture, q).rgb); }

vec3 Overlay(vec3 a, vec3 b) {
    return mix(2.0 * a * b, 1.0 - 2.0 * (1.0 - a) * (1.0 - b), step(0.5, a));
}

vec3 ContrastSaturationBrightness(vec3 x, float brt, float sat, float con) {
    vec3 brtColor = x * brt;
    vec3 grey = vec3(dot(brtColor, lumaWeights));
    return mix(vec3(0.5), mix(grey, brtColor, sat), con);
}

vec3 Vibrance(vec3 x, float v) {
    float average = (x.r + x.g + x.b) / 3.0;
    float mx = max(x.r, max(x.g, x.b));
    return mix(x, vec3(mx), (mx - average) * (-4.0 * v));
}

// The pen texture turned by u x 0.1 pi about the picture's middle and zoomed so that it covers the picture.
vec3 pen(vec2 p, float u) {
    float angle = u * 3.1415 * 0.1;
    float ratio = height / width;
    vec2 q = p - vec2(0.5);
    float c = cos(angle), s = sin(angle);
    vec2 n = vec2(q.x * ratio * c - q.y * s, q.x * ratio * s + q.y * c);
    vec2 turned = vec2(n.x / ratio, n.y);
    float ad = sqrt(0.25 * ratio * ratio + 0.25);
    float beta = atan(1.0, ratio);
    float vx = 0.5 * ratio / (ad * cos(beta - abs(angle)));
    float vy = 0.5 / (ad * cos(3.1415 * 0.5 - beta - abs(angle)));
    return texture2D(curveTexture, vec2(0.5) + turned * min(vx, vy)).rgb;
}

void main() {
    vec2 p = TextureCoord;
    vec4 o = texture2D(heroTexture, p);
    float d = 1.0 / width;
    float nw = intensity(p + vec2(-d, d)), w = intensity(p + vec2(-d, 0.0)), sw = intensity(p + vec2(-d, -d));
    float ne = intensity(p + vec2(d, d)), e = intensity(p + vec2(d, 0.0)), se = intensity(p + vec2(d, -d));
    float n = intensity(p + vec2(0.0, d)), s = intensity(p + vec2(0.0, -d));
    float gx = nw + 2.0 * w + sw - ne - 2.0 * e - se;
    float gy = -nw - 2.0 * n - ne + sw + 2.0 * s + se;
    vec3 edge = vec3(1.0 - clamp((abs(gx) + abs(gy)) * 0.5, 0.0, 1.0));

    vec3 result;
    if (mode < 0.5) {
        vec3 red = pen(p, o.r);
        vec3 strokes = red * red * pen(p, o.b + 45.0) * pen(p, o.g + 90.0);
        vec3 a = Overlay(o.rgb * edge, strokes);
        a = mix(a, o.rgb, dot(lumaWeights, o.rgb));
        result = Vibrance(a, -0.6);
    } else {
        vec3 a = mix(o.rgb, Overlay(o.rgb, edge), 0.7);
        vec3 b = ContrastSaturationBrightness(a, 1.0, 0.0, 1.5);
        result = Vibrance(mix(o.rgb, o.rgb * b, 0.7), -0.3);
    }
    gl_FragColor = vec4(result, o.a);
}
