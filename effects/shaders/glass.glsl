// storage: base64
// GLASS: the picture seen through rippled glass. The chosen texture, repeated f times across the width in
// square repeats, gives a grey level g at each point; the picture is read displaced along both axes by
// (2g - 1) x Feature x 0.12. At Feature 0 the picture stands unchanged.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float radius;
uniform float size;
uniform float mode;
uniform float width;
uniform float height;

void main(void)
{
    vec2 t = TextureCoord;
    float f = 15.0 * (1.0 - size + 0.05);
    vec2 q = vec2(fract(t.x * f), fract(t.y * f * height / width));
    float g = dot(texture2D(curveTexture, q).rgb, vec3(0.299, 0.587, 0.114));
    vec2 offset = vec2((2.0 * g - 1.0) * radius * 0.12);
    gl_FragColor = vec4(texture2D(heroTexture, t + offset).rgb, 1.0);
}
