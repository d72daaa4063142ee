// One direction of the small Gaussian that softens ENGRAVE's lines: sigma a tenth of the line spacing, so the
// softening keeps its size against the lines at any picture size. Put in after "picture.glsl", with "radius"
// (Width) declared, after "engraving.glsl".
vec4 soften(vec2 along) {
    vec2 tap = along * 0.1 * linePeriod() * pictureUnit();
    vec3 sum = 0.4026 * texture2D(heroTexture, TextureCoord).rgb;
    sum += 0.2442 * (texture2D(heroTexture, TextureCoord + tap).rgb + texture2D(heroTexture, TextureCoord - tap).rgb);
    sum += 0.0545 * (texture2D(heroTexture, TextureCoord + 2.0 * tap).rgb +
                     texture2D(heroTexture, TextureCoord - 2.0 * tap).rgb);
    return vec4(sum, 1.0);
}
