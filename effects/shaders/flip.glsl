// storage: plain
// FLIP: mode 0 mirrors left-right, mode 1 top-bottom.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float opacity;
uniform float width;
uniform float height;

void main(void)
{
    vec2 p = TextureCoord;
    if (mode < 0.5)
        p.x = 1.0 - p.x;
    else
        p.y = 1.0 - p.y;
    gl_FragColor = texture2D(heroTexture, p);
}
