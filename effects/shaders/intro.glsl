// storage: plain
// also stored as: introb introtinta
// Prologue joined directly before an effect body: the engine's declarations and the shared colour functions.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float mode;
uniform float width;
uniform float height;
uniform float radius;
uniform float opacity;

// Mix towards grey by d; alpha 1.
vec4 Desaturate(vec3 color, float d)
{
    float grey = dot(vec3(0.3, 0.59, 0.11), color);
    return vec4(mix(color, vec3(grey), d), 1.0);
}

vec3 ContrastSaturationBrightness(vec3 color, float brt, float sat, float con)
{
    vec3 brtColor = color * brt;
    vec3 intensity = vec3(dot(brtColor, vec3(0.2125, 0.7154, 0.0721)));
    vec3 satColor = mix(intensity, brtColor, sat);
    return mix(vec3(0.5), satColor, con);
}

// Blend modes, per channel: a is the base, b the blend layer.
float Screen(float a, float b) { return 1.0 - (1.0 - a) * (1.0 - b); }
vec3 Screen(vec3 a, vec3 b) { return vec3(1.0) - (vec3(1.0) - a) * (vec3(1.0) - b); }

float Overlay(float a, float b) { return a < 0.5 ? 2.0 * a * b : 1.0 - 2.0 * (1.0 - a) * (1.0 - b); }
vec3 Overlay(vec3 a, vec3 b) { return vec3(Overlay(a.r, b.r), Overlay(a.g, b.g), Overlay(a.b, b.b)); }

float SoftLight(float a, float b)
{
    return b < 0.5 ? 2.0 * a * b + a * a * (1.0 - 2.0 * b) : sqrt(a) * (2.0 * b - 1.0) + 2.0 * a * (1.0 - b);
}
vec3 SoftLight(vec3 a, vec3 b) { return vec3(SoftLight(a.r, b.r), SoftLight(a.g, b.g), SoftLight(a.b, b.b)); }

float HardLight(float a, float b) { return Overlay(b, a); }
vec3 HardLight(vec3 a, vec3 b) { return Overlay(b, a); }

float Normal(float a, float b) { return b; }
vec3 Normal(vec3 a, vec3 b) { return b; }

float Multiply(float a, float b) { return a * b; }
vec3 Multiply(vec3 a, vec3 b) { return a * b; }

// F(a, b) weighted by o over b: BlendOpacity(base, layer, Screen, 0.5).
#define BlendOpacity(a, b, F, o) (F(a, b) * (o) + (b) * (1.0 - (o)))

vec3 GammaCorrection(vec3 color, float gamma) { return pow(color, vec3(1.0 / gamma)); }
vec3 GammaCorrection(vec3 color, vec3 gamma) { return pow(color, vec3(1.0) / gamma); }

vec3 LevelsControl(vec3 color, float minIn, float gamma, float maxIn, float minOut, float maxOut)
{
    vec3 inRange = min(max(color - vec3(minIn), vec3(0.0)) / (maxIn - minIn), vec3(1.0));
    return mix(vec3(minOut), vec3(maxOut), GammaCorrection(inRange, gamma));
}
vec3 LevelsControl(vec3 color, vec3 minIn, vec3 gamma, vec3 maxIn, vec3 minOut, vec3 maxOut)
{
    vec3 inRange = min(max(color - minIn, vec3(0.0)) / (maxIn - minIn), vec3(1.0));
    return mix(minOut, maxOut, GammaCorrection(inRange, gamma));
}
