// TEST: the eighteen toners of SEPIA laid over the colour photo: each channel runs through its own curve of
// the row of "sepia.png" (curveTexture) that preset m reads at (m + 0.5) / 18, and that is mixed with the
// toner of the photo's grey, so the photo keeps part of its colours, toned as a colour print on that
// toner's paper.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float mode;
uniform float opacity;
uniform float width;
uniform float height;

void main(void)
{
    vec3 c = clamp(texture2D(heroTexture, TextureCoord).rgb, 0.0, 1.0);
    float row = (clamp(floor(mode + 0.5), 0.0, 17.0) + 0.5) / 18.0;
    // Column i of the 256 holds each channel's level for input i / 255.
    vec3 at = (c * 255.0 + 0.5) / 256.0;
    float r = texture2D(curveTexture, vec2(at.r, row)).r;
    float g = texture2D(curveTexture, vec2(at.g, row)).g;
    float b = texture2D(curveTexture, vec2(at.b, row)).b;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    vec3 toned = texture2D(curveTexture, vec2((grey * 255.0 + 0.5) / 256.0, row)).rgb;
    gl_FragColor = vec4(mix(toned, vec3(r, g, b), 0.55), 1.0);
}
