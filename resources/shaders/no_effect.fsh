// Pass-through: the source picture unchanged.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

void main(void)
{
    gl_FragColor = texture2D(heroTexture, TextureCoord);
}
