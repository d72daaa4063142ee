// What the three engravings share: the tone they engrave, the ink of a line whose width follows the darkness
// with its edge smoothed over a pixel, and the paper and ink colours. Put in after "picture.glsl", with
// "radius" (Width), "radius2" (Opacity) and "radius3" (Direction) declared.

// Lines per longer side: the Width slider runs from fine (300) to coarse (80).
float linePeriod() { return 1.0 / mix(300.0, 80.0, clamp(radius, 0.0, 1.0)); }

// The engraved tone: darkness on a curve that keeps the mid-tones open, so even the deepest shadow keeps a
// sliver of paper between its lines.
float engravedDarkness(vec3 c) {
    float d = clamp(1.0 - luma(c), 0.0, 1.0);
    return 0.9 * d * sqrt(d);
}

// Ink of a line pattern at u (in line periods), for a darkness: the line around each whole u swells to fill the
// period as darkness reaches 1. pixel is one pixel in periods, for the smooth edge.
float lineInk(float u, float darkness, float pixel) {
    float d = abs(fract(u) - 0.5) * 2.0;  // 0 on a line's middle, 1 halfway to the next
    float halfWidth = darkness * 1.05;
    float edge = 2.0 * pixel;
    return 1.0 - smoothstep(halfWidth - edge, halfWidth + edge, d);
}

// The print: ink of a dark engraver's colour on cream paper; the Opacity slider takes the ink from the
// picture's own colours (0) to the plain print (1).
vec3 print(vec3 picture, float ink) {
    float pure = clamp(radius2, 0.0, 1.0);
    vec3 paper = mix(1.0 - (1.0 - picture) * 0.35, vec3(0.96, 0.94, 0.88), pure);
    vec3 inkColour = mix(picture * 0.45, vec3(0.1, 0.1, 0.14), pure);
    return mix(paper, inkColour, ink);
}

// The Direction slider as an angle: a half turn over its range.
float engraveAngle() { return 3.14159265 * clamp(radius3, 0.0, 1.0); }
