// storage: plain
// WARP: the colours pass through; the bending comes from the mesh the picture is drawn through.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;

void main(void)
{
    gl_FragColor = texture2D(heroTexture, TextureCoord);
}
