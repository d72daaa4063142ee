#pragma once

#include <cstdint>

namespace vl::resgen {

// Fixed-seed procedural noise, so every build draws the same textures. Every function tiles with the given
// period (in lattice cells), so textures repeat without seams.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // A hash of integer coordinates, uniform in [0, 1).
    double hash(int x, int y) const;
    // Smooth value noise in [0, 1) at (x, y) in cells, repeating every `period` cells.
    double value(double x, double y, int period) const;
    // Sum of `octaves` layers of value noise, each twice the frequency and half the weight; in [0, 1).
    double fbm(double x, double y, int period, int octaves) const;
    // Distance to the nearest feature point of a cellular pattern (cells of size 1, repeating), about 0..1.
    double cellular(double x, double y, int period) const;

private:
    uint32_t seed_;
};

}  // namespace vl::resgen
