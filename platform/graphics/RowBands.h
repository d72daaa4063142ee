#pragma once

#include <algorithm>
#include <thread>
#include <vector>

namespace vl {

// How many bands of at least rowsPerBand rows (and no more than maxBands, nor than the machine has cores) a piece
// of work over `rows` rows is split into: 1 when threads would cost more than they save.
inline int bandCount(int rows, int rowsPerBand, int maxBands) {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min({cores, maxBands, rows / std::max(1, rowsPerBand)}), 1, maxBands);
}

// Runs work(band) for every band, band 0 on the calling thread and the others on threads of their own, and
// returns once all are done.
template <typename Work>
void forEachBand(int bands, const Work& work) {
    std::vector<std::jthread> helpers;
    for (int b = 1; b < bands; ++b) helpers.emplace_back([&work, b] { work(b); });
    work(0);
}

}  // namespace vl
