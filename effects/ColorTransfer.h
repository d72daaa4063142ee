#pragma once

#include <memory>

#include "engine/ColorMatchDelegate.h"
#include "platform/graphics/Image.h"

namespace vl {

// Colour transfer in the l-alpha-beta space of Reinhard et al. (2001): every channel of the source is moved to the
// mean and deviation of the same channel of the target. Runs on a worker thread; keeps no state between calls.
class ColorTransfer {
public:
    ColorTransfer();
    // A new image with the source's geometry whose colours follow the target's statistics; alpha is kept.
    // Null (and one log line) when either image is missing.
    ImagePtr processImages(const ImagePtr& source, const ImagePtr& target) const;
    // The same, the two images loaded meanwhile: the target streamed on a thread of its own, its statistics
    // taken as its rows arrive, while the source is read and converted. Null (and one log line) when either gives
    // nothing. The result goes to a GL texture, so its rows are stored bottom first (flagged DownMirrored), as the
    // texture takes them.
    ImagePtr processLoading(const ImageLoader& source, const RowStreamer& target) const;

private:
    struct Source;
    static std::unique_ptr<Source> convert(const ImagePtr& image, bool bottomFirst);
    static ImagePtr towards(Source& source, const double targetStats[6]);
};

// What the renderer's colour-transfer worker runs: a histogram matcher made and dropped beside the transfer,
// which is all that is asked of it, then the transfer of the loaded source towards the streamed target (rows
// stored bottom first, as processLoading gives them).
ImagePtr transferColours(const ImageLoader& source, const RowStreamer& target);

// The transform functions, on 3 x 3 row-major matrices applied to column vectors.
using Matrix3 = double[3][3];
void mat_mul(const Matrix3 a, const Matrix3 b, Matrix3 c);
void mat_mul_vec(const Matrix3 m, const double v[3], double out[3]);
void mat_trans(const Matrix3 a, Matrix3 t);
void RGB2LAB(const double rgb[3], double lab[3], const Matrix3 m);
void LAB2RGB(const double lab[3], double rgb[3], const Matrix3 m);

// The per-pixel steps over a byte copy (4 bytes a pixel) and a value table with one double per byte.
void processPixel(const uint8_t* bytes, unsigned long offset, double* table);
void apply(uint8_t* bytes, unsigned long offset, const double* sourceTable, const double* targetTable,
           const double sourceStats[6], const double targetStats[6]);
void getStatLab(const double* table, int width, int height, double stats[6]);

// The two fixed matrices every transfer uses (built once).
const Matrix3& lms2labMatrix();
const Matrix3& lab2lmsMatrix();

}  // namespace vl
