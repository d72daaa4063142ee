// storage: plain
// CROP: a faint black shade over the picture while the crop view is up.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

void main(void)
{
    gl_FragColor = vec4(0.0, 0.0, 0.0, 0.1);
}
