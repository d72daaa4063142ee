// storage: enciphered
// LIGHT, third preset: light rays. Warm rays fan out from a light just above the picture's upper left third,
// streaked by a noise around the source and stronger where the picture is bright on the way to the source (four
// samples along that way), fading with distance, over a soft haze near the light. The Feature slider sets
// their strength.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float radius;
uniform float width;
uniform float height;

#include "pattern.glsl"

const vec2 source = vec2(0.32, 1.08);  // in texture coordinates

float brightness(vec2 q) {
    vec3 c = texture2D(heroTexture, clamp(q, 0.0, 1.0)).rgb;
    return smoothstep(0.45, 0.9, dot(c, vec3(0.2126, 0.7152, 0.0722)));
}

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    vec2 p = TextureCoord;
    vec2 toLight = (source - p) * size / max(size.x, size.y);
    float far = length(toLight);
    float angle = atan(toLight.x, toLight.y);
    float streaks = 0.6 * valueNoise(vec2(angle * 30.0, 0.5)) + 0.4 * valueNoise(vec2(angle * 75.0, 7.5));
    streaks = smoothstep(0.3, 0.85, streaks);
    float open = 0.25 * (brightness(mix(p, source, 0.12)) + brightness(mix(p, source, 0.3)) +
                         brightness(mix(p, source, 0.5)) + brightness(mix(p, source, 0.72)));
    float strength = mix(0.3, 1.0, radius);
    float rays = streaks * (0.45 + 0.55 * open) * exp(-1.2 * far) * 1.1 * strength;
    float haze = 0.28 * exp(-2.5 * far) * strength;
    vec3 light = vec3(1.0, 0.9, 0.72) * min(rays + haze, 1.0);
    vec3 c = texture2D(heroTexture, p).rgb;
    gl_FragColor = vec4(1.0 - (1.0 - c) * (1.0 - light), 1.0);
}
