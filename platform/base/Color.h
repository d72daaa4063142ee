/*
 * Holds a plain colour value, opaque black unless set, with shorthands for common shades and exact
 * comparison of all four components.
 */
#pragma once

namespace vl {

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }
    static Color gray(float w, float alpha = 1) { return {w, w, w, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace vl
