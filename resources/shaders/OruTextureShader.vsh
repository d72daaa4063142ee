// The engine's one vertex shader: Projection x Modelview x (x, y, 0, 1), texture coordinate passed on.
precision highp float;

attribute vec2 Position;
attribute vec2 TextureCoordIn;

uniform mat4 Projection;
uniform mat4 Modelview;

varying vec2 TextureCoord;

void main(void)
{
    gl_Position = Projection * Modelview * vec4(Position, 0.0, 1.0);
    TextureCoord = TextureCoordIn;
}
