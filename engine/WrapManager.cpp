/*
 * Holds a flat grid of vertices and bends it as a touch drags one of them. rubber_init builds the
 * arrays, reset gives the picture size that turns view points into grid coordinates, select picks
 * a vertex and move shifts the grid. The order matters: without a picture size or a selection,
 * move does nothing.
 */
#include "engine/WrapManager.h"

#include <cmath>

namespace vl {
namespace {
// The GL view's size in the main screen's layout; the mapping does not read the view.
constexpr float viewWidth = 320;
constexpr float viewHeight = 416;
}  // namespace

void WrapManager::rubber_init(float width, float height, float widthSegments, float heightSegments) {
    // Four floats a vertex and six indices a cell: 2 x 1 segments give 3 * 2 * 4 = 24 floats and
    // 12 indices.
    geometryNumber_ = static_cast<int>((widthSegments + 1) * (heightSegments + 1) * 4);
    indexNumber_ = static_cast<int>(widthSegments * heightSegments * 6);
    const int ws = static_cast<int>(widthSegments), hs = static_cast<int>(heightSegments);
    geometry_.assign(static_cast<size_t>(geometryNumber_), 0.0f);
    indices_.assign(static_cast<size_t>(indexNumber_), 0);

    size_t g = 0;
    for (int r = 0; r <= hs; ++r)
        for (int c = 0; c <= ws; ++c) {
            const float x = (width / widthSegments) * c, y = (height / heightSegments) * r;
            if (g + 4 > geometry_.size()) break;
            geometry_[g++] = x;
            geometry_[g++] = y;
            geometry_[g++] = x;
            geometry_[g++] = y;
        }
    const int W = ws + 1;
    size_t n = 0;
    for (int r = 0; r < hs; ++r)
        for (int c = 0; c < ws; ++c) {
            if (n + 6 > indices_.size()) break;
            const int u = r * W + c;
            // Two triangles sharing a diagonal. With 2 columns W is 3, so the first cell gives 0,
            // 1, 3 and 1, 4, 3. Indices are 16-bit, so vertex numbers must fit in that.
            for (int v : {u, u + 1, u + W, u + 1, u + W + 1, u + W}) indices_[n++] = static_cast<uint16_t>(v);
        }
}

void WrapManager::reset(float width, float height) {
    imageWidth_ = width;
    imageHeight_ = height;
    selected_ = -1;
}

void WrapManager::select(float x, float y, float zoom) {
    // Before a picture is open the mapping would divide by zero: no vertex is chosen.
    if (imageWidth_ <= 0 || imageHeight_ <= 0 || zoom <= 0 || geometry_.empty()) return;
    const float dw = imageWidth_ / zoom, dh = imageHeight_ / zoom;
    // Removes the centring margin and scales to 0..1, flipping y. A 640 x 832 picture at zoom 2
    // fills the view, so the point (80, 104) becomes (0.25, 0.75).
    x0_ = (x - (viewWidth - dw) / 2) / dw;
    y0_ = 1 - (y - (viewHeight - dh) / 2) / dh;

    float best = INFINITY;
    for (int k = 0; k + 3 < geometryNumber_; k += 4) {
        const float d = std::hypot(geometry_[k] - x0_, geometry_[k + 1] - y0_);
        if (d < best) {
            best = d;
            selected_ = k;
        }
    }
}

void WrapManager::move(float dx, float dy, float zoom) {
    if (selected_ < 0 || selected_ + 1 >= geometryNumber_ || imageWidth_ <= 0 || imageHeight_ <= 0) return;
    x0_ = dx * zoom / imageWidth_;
    y0_ = -dy * zoom / imageHeight_;
    // Copies the position before anything moves, so all distances are measured from where the drag
    // step began.
    const float sx = geometry_[selected_], sy = geometry_[selected_ + 1];
    for (int k = 0; k + 3 < geometryNumber_; k += 4) {
        if (k == selected_) continue;
        float& xk = geometry_[k];
        float& yk = geometry_[k + 1];
        const float d = std::hypot(xk - sx, yk - sy);
        // The divisor is 5 at distance 0 and 5 * 2^7 = 640 at distance 1, so far vertices barely
        // move.
        const float f = 5 * std::pow(1 + d, 7.0f);
        // Border vertices keep the coordinate that holds them to their edge; the corners stay put.
        if (xk > 0 && xk < 1) xk += x0_ / f;
        if (yk > 0 && yk < 1) yk += y0_ / f;
    }
    // The selected vertex moves last, by the full fifth: 32 points at zoom 2 on a 640-pixel width
    // is 0.1, which shifts it by 0.02.
    geometry_[selected_] += x0_ / 5;
    geometry_[selected_ + 1] += y0_ / 5;
}

}  // namespace vl
