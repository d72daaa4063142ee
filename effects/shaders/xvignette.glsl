// storage: enciphered
// VIGNETTE: the picture's edges fall off smoothly into the vignette colour (always black here), in light close to
// linear (squares of the display values: near enough for a fall-off, and cheap) so it reads like a lens's. Preset 0 is round: a circle in picture proportions, darkest in the
// corners. Preset 1 follows the frame: a rounded rectangle that darkens every edge alike. The Feature slider
// sets the size of the clear middle: at 1 the classic subtle vignette, towards 0 a spotlight.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float red1;
uniform float green1;
uniform float blue1;
uniform float width;
uniform float height;

void main() {
    vec4 o = texture2D(heroTexture, TextureCoord);
    vec2 p = TextureCoord * 2.0 - 1.0;  // -1 to 1 from edge to edge

    // Round: distance in picture proportions, 1 at the corners.
    vec2 size = vec2(width, height);
    float round = length(p * size) / max(length(size), 1.0);
    // Frame: a superellipse, 1 at the middle of every edge.
    vec2 q = p * p * p * p * p * p;
    float frame = pow(q.x + q.y, 1.0 / 6.0);

    float isFrame = step(0.5, mode);
    float d = mix(round, frame, isFrame);
    float inner = mix(mix(0.0, 0.25, radius), mix(0.3, 0.66, radius), isFrame);
    float outer = inner + mix(0.85, 0.4, isFrame);
    float w = smoothstep(inner, outer, d);

    vec3 tone = vec3(red1, green1, blue1);
    gl_FragColor = vec4(sqrt(mix(o.rgb * o.rgb, tone * tone, 0.92 * w)), 1.0);
}
