/*
 * Recolours a copy of the source by the colour statistics of the target, in three passes:
 * processPixel fills a table for each image, getStatLab reduces each table to six numbers, and
 * apply rewrites the pixels. Both sets of statistics must be complete before the first apply.
 */
#include "support/ColorTransferReference.h"

#include <vector>

#include "effects/ColorTransfer.h"

namespace vl::reference {

ImagePtr colorTransferReference(const Image& source, const Image& target) {
    std::vector<uint8_t> s = source.pixels();
    std::vector<uint8_t> t = target.pixels();
    std::vector<double> sTable(s.size()), tTable(t.size());
    for (unsigned long o = 0; o < s.size(); o += 4) processPixel(s.data(), o, sTable.data());
    for (unsigned long o = 0; o < t.size(); o += 4) processPixel(t.data(), o, tTable.data());
    double S[6], T[6];
    getStatLab(sTable.data(), source.pixelWidth(), source.pixelHeight(), S);
    getStatLab(tTable.data(), target.pixelWidth(), target.pixelHeight(), T);
    for (unsigned long o = 0; o < s.size(); o += 4) apply(s.data(), o, sTable.data(), tTable.data(), S, T);
    return Image::create(source.pixelWidth(), source.pixelHeight(), std::move(s));
}

}  // namespace vl::reference
