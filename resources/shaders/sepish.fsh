// SEPIA: eighteen toners. The picture's luma runs along a row of "sepia.png" (curveTexture), preset m reading
// the row at (m + 0.5) / 18; each row holds one toner's colour for every grey level, from its shadow ink to
// its paper.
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
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float grey = clamp(dot(c, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0);
    // Column i of the 256 holds the toner at grey i / 255.
    vec2 at = vec2((grey * 255.0 + 0.5) / 256.0, (clamp(floor(mode + 0.5), 0.0, 17.0) + 0.5) / 18.0);
    gl_FragColor = vec4(texture2D(curveTexture, at).rgb, 1.0);
}
