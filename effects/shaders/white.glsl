// storage: base64
// LIGHT, first preset (after the prologue introwhite): the picture screened with a glow of its highlights. Twelve
// samples around the pixel, spread by the Feature slider, each thresholded at radius x 0.8 (the centre sample is
// not), summed with the centre and divided by 12; the green of that glow screens the picture.
const vec2 offset0 = vec2(-0.326212, -0.405805);
const vec2 offset1 = vec2(-0.840144, -0.073580);
const vec2 offset2 = vec2(-0.695914, 0.457137);
const vec2 offset3 = vec2(-0.203345, 0.620716);
const vec2 offset4 = vec2(0.962340, -0.194983);
const vec2 offset5 = vec2(0.473434, -0.480026);
const vec2 offset6 = vec2(0.519456, 0.767022);
const vec2 offset7 = vec2(0.185461, -0.893124);
const vec2 offset8 = vec2(0.507431, 0.064425);
const vec2 offset9 = vec2(0.896420, 0.412458);
const vec2 offset10 = vec2(-0.321940, -0.932615);
const vec2 offset11 = vec2(-0.791559, -0.597705);

// Only green reaches the result, so only green is thresholded.
float thresholdedGreen(vec2 q, float edge) { return step(edge, texture2D(heroTexture, q).g); }

void main() {
    float s = 0.005 * (radius * 6.0 * 0.3);
    float edge = radius * 0.8;
    vec2 p = TextureCoord;
    vec4 centre = texture2D(heroTexture, p);
    float sum = centre.g;
    sum += thresholdedGreen(p + s * offset0, edge);
    sum += thresholdedGreen(p + s * offset1, edge);
    sum += thresholdedGreen(p + s * offset2, edge);
    sum += thresholdedGreen(p + s * offset3, edge);
    sum += thresholdedGreen(p + s * offset4, edge);
    sum += thresholdedGreen(p + s * offset5, edge);
    sum += thresholdedGreen(p + s * offset6, edge);
    sum += thresholdedGreen(p + s * offset7, edge);
    sum += thresholdedGreen(p + s * offset8, edge);
    sum += thresholdedGreen(p + s * offset9, edge);
    sum += thresholdedGreen(p + s * offset10, edge);
    sum += thresholdedGreen(p + s * offset11, edge);
    float g = sum / 12.0;
    gl_FragColor = vec4(Screen(vec3(g), centre.rgb), 1.0);
}
