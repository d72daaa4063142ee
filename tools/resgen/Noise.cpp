/*
 * Builds repeating noise from a seeded integer hash instead of stored tables. value() blends the
 * hashes of the four lattice corners around a point, fbm() layers value(), and cellular() uses
 * pairs of hashes to place one point in each cell. Lattice coordinates are wrapped by the period
 * before they are hashed, which is what makes the results tile.
 */
#include "tools/resgen/Noise.h"

#include <algorithm>
#include <cmath>

namespace vl::resgen {
namespace {
// The remainder of a negative number is negative, so the period is added before the second
// remainder: wrap(-1, 8) goes from -1 to 7.
int wrap(int v, int period) { return ((v % period) + period) % period; }
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
}  // namespace

double Noise::hash(int x, int y) const {
    uint32_t h = seed_ * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h >> 8) / 16777216.0;
}

double Noise::value(double x, double y, int period) const {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const int xa = wrap(x0, period), xb = wrap(x0 + 1, period);
    const int ya = wrap(y0, period), yb = wrap(y0 + 1, period);
    const double top = hash(xa, ya) + (hash(xb, ya) - hash(xa, ya)) * fx;
    const double bottom = hash(xa, yb) + (hash(xb, yb) - hash(xa, yb)) * fx;
    return top + (bottom - top) * fy;
}

double Noise::fbm(double x, double y, int period, int octaves) const {
    double sum = 0.0, weight = 0.5, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += value(x, y, period) * weight;
        total += weight;
        x *= 2.0;
        y *= 2.0;
        // The coordinates have just doubled, so a tile of 8 cells spans 16 in the next layer and
        // the period must double with them.
        period *= 2;
        weight *= 0.5;
    }
    // Two octaves weigh 0.5 + 0.25, so dividing by 0.75 restores the range; octaves must be at
    // least 1.
    return sum / total;
}

double Noise::cellular(double x, double y, int period) const {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    double best = 4.0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = wrap(cx + dx, period), gy = wrap(cy + dy, period);
            const double px = cx + dx + hash(gx, gy);
            const double py = cy + dy + hash(gy + 7919, gx + 104729);
            best = std::min(best, std::hypot(px - x, py - y));
        }
    }
    // Points outside the 3 x 3 block are more than 1 away, so the cap also makes searching only
    // these nine cells exact.
    return std::min(best, 1.0);
}

}  // namespace vl::resgen
