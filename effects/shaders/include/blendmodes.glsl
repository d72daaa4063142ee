// The blend modes of BLEND's bodies that the prologue lacks, per channel: b is the picture (base), l the picked
// photo (layer). The tests against 0 and 1 are exact; the branch not taken may divide by zero, which the
// selection drops. The prologue holds Multiply, Overlay, Screen, SoftLight and HardLight.
float ColorDodge(float b, float l) { return l == 1.0 ? 1.0 : min(b / (1.0 - l), 1.0); }
float ColorBurn(float b, float l) { return l == 0.0 ? 0.0 : max(1.0 - (1.0 - b) / l, 0.0); }
float LinearLight(float b, float l) { return l < 0.5 ? max(b + 2.0 * l - 1.0, 0.0) : min(b + 2.0 * (l - 0.5), 1.0); }
float VividLight(float b, float l) { return l < 0.5 ? ColorBurn(b, 2.0 * l) : ColorDodge(b, 2.0 * (l - 0.5)); }
float PinLight(float b, float l) { return l < 0.5 ? min(b, 2.0 * l) : max(b, 2.0 * (l - 0.5)); }
float HardMix(float b, float l) { return VividLight(b, l) < 0.5 ? 0.0 : 1.0; }
float Reflect(float b, float l) { return l == 1.0 ? 1.0 : min(b * b / (1.0 - l), 1.0); }
float Glow(float b, float l) { return Reflect(l, b); }

#define PER_CHANNEL(F, b, l) vec3(F(b.r, l.r), F(b.g, l.g), F(b.b, l.b))

// What the body shows: the picture where the layer is (nearly) transparent, as before a photo is picked;
// else Normal (mode 0) mixes the layer over the picture by the Feature slider, and every other mode mixes its
// blend over the layer.
vec4 BlendShown(vec4 orig, vec4 layer, vec3 blended, bool normal) {
    vec3 c = normal ? orig.rgb * (1.0 - radius) + layer.rgb * radius : blended * radius + layer.rgb * (1.0 - radius);
    return layer.a < 0.1 ? orig : vec4(c, 1.0);
}
