// storage: enciphered
// WAVES: the picture seen through moving water or cloth. Presets: gentle waves (about twelve crests across the
// picture), rings of ripples spreading from a drop, pleats folded in a zigzag with a lit and a shaded face, and
// silk: two slow crossing waves lit by their slope. "Feature" sets the height of the waves, "Direction" the way
// they run: a quarter turn over its range, so that its ends differ (for the ripples it moves the drop). What is
// pushed past an edge shows the picture mirrored.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float radius;
uniform float direction;
uniform float width;
uniform float height;

#include "pattern.glsl"

void main() {
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    float unit = max(size.x, size.y);
    // Picture units: the longer side runs from -0.5 to 0.5.
    vec2 q = (TextureCoord - 0.5) * size / unit;
    vec2 along = turned(vec2(1.0, 0.0), direction * 0.5 * pi);
    vec2 across = vec2(-along.y, along.x);
    float amplitude = 0.012 * radius;
    vec2 shift;
    float light = 0.0;  // -1 shades fully towards black, 1 lights fully towards white
    if (mode < 0.5) {
        shift = across * amplitude * sin(2.0 * pi * 12.0 * dot(q, along));
    } else if (mode < 1.5) {
        vec2 fromDrop = q - 0.18 * along;
        float r = length(fromDrop);
        float phase = 2.0 * pi * 26.0 * r;
        float calm = exp(-3.0 * r);
        shift = fromDrop / max(r, 1e-4) * amplitude * sin(phase) * calm;
        light = 0.12 * radius * cos(phase) * calm;
    } else if (mode < 2.5) {
        float t = 16.0 * dot(q, along);
        float zigzag = abs(fract(t) - 0.5) * 4.0 - 1.0;
        shift = along * amplitude * 0.8 * zigzag;
        float pixel = 16.0 / unit;
        light = 0.1 * radius * (2.0 * smoothstep(0.5 - pixel, 0.5 + pixel, fract(t)) - 1.0);
    } else {
        float first = 2.0 * pi * 4.0 * dot(q, along);
        float second = 2.0 * pi * 2.6 * dot(q, across) + 1.4 * sin(0.5 * first);
        shift = (across * sin(first) + 0.6 * along * sin(second)) * amplitude * 1.4;
        light = 0.14 * radius * (0.7 * cos(first) + 0.3 * cos(second));
    }
    vec3 c = texture2D(heroTexture, mirroredInside(TextureCoord + shift * unit / size)).rgb;
    c = mix(c, vec3(step(0.0, light)), abs(light));
    gl_FragColor = vec4(c, 1.0);
}
