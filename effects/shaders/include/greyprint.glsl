// The whole of a second pass that prints the grey of the first through the three curves of row "curveCoord".
// Put in by the catalogue build after the declarations and curves.glsl.

void main() {
    float grey = texture2D(heroTexture, TextureCoord).g;
    gl_FragColor = vec4(curveLookup(vec3(grey)), 1.0);
}
