// Blend modes the shorter prologues share, per channel: a is the base, b the blend layer. Put in by the
// catalogue build where a text says #include "blends.glsl".
float Screen(float a, float b) { return 1.0 - (1.0 - a) * (1.0 - b); }
vec3 Screen(vec3 a, vec3 b) { return vec3(1.0) - (vec3(1.0) - a) * (vec3(1.0) - b); }

float Normal(float a, float b) { return b; }
vec3 Normal(vec3 a, vec3 b) { return b; }

float Multiply(float a, float b) { return a * b; }
vec3 Multiply(vec3 a, vec3 b) { return a * b; }

// F(a, b) weighted by o over b: BlendOpacity(base, layer, Screen, 0.5).
#define BlendOpacity(a, b, F, o) (F(a, b) * (o) + (b) * (1.0 - (o)))
