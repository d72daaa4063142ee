#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace vl {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in points, origin top left, y downwards (view coordinates).
struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    Rect insetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    Rect intersection(const Rect& o) const {
        double x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        double x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Content scaled to fit inside an area, keeping its aspect ratio, centred (letterboxed).
inline Rect aspectFit(Size content, const Rect& area) {
    if (content.width <= 0 || content.height <= 0) return area;
    const double k = std::min(area.width() / content.width, area.height() / content.height);
    const Size s{content.width * k, content.height * k};
    return {area.midX() - s.width / 2, area.midY() - s.height / 2, s.width, s.height};
}

// A 2D affine transform (a b c d tx ty): x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Quarter turns come out exact (cos and sin of pi/2 snapped to 0 and 1), so turned frames stay whole.
    static AffineTransform rotation(double radians) {
        auto snap = [](double v) {
            if (std::fabs(v) < 1e-12) return 0.0;
            return std::fabs(std::fabs(v) - 1) < 1e-12 ? std::copysign(1.0, v) : v;
        };
        double c = snap(std::cos(radians)), s = snap(std::sin(radians));
        return {c, s, -s, c, 0, 0};
    }
    // this applied first, then other.
    AffineTransform concat(const AffineTransform& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool isIdentity() const { return *this == AffineTransform{}; }
    // The map that undoes this one; a flat map (determinant 0) has none.
    std::optional<AffineTransform> inverted() const {
        double det = a * d - b * c;
        if (std::fabs(det) < 1e-12) return std::nullopt;
        return AffineTransform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace vl
