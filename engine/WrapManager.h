#pragma once

#include <cstdint>
#include <vector>

namespace vl {

// The warp grid: (columns + 1) x (rows + 1) vertices of 4 floats (position x, y, texture s, t; 0 to 1 across the
// picture, y up) and 6 indices a cell. Dragging moves the vertex nearest the touch and, with a fast falloff, the
// others; texture coordinates never move. Owns no GL object: the renderer uploads the arrays.
class WrapManager {
public:
    WrapManager() = default;

    // A fresh flat grid; the selection stays.
    void rubber_init(float width, float height, float widthSegments, float heightSegments);
    // The picture's size in pixels; clears the selection.
    void reset(float width, float height);
    // Selects the vertex nearest the view point (points, y down) of a picture drawn centred in 320 x 416 points at
    // zoom image pixels per point. Ignored before a picture size is known.
    void select(float x, float y, float zoom);
    // Moves the selected vertex by a fifth of the step (view points) and the others by less; nothing without a
    // selection or a picture size.
    void move(float dx, float dy, float zoom);

    const float* geometry() const { return geometry_.data(); }
    const uint16_t* indices() const { return indices_.data(); }
    int geometryNumber() const { return geometryNumber_; }
    int indexNumber() const { return indexNumber_; }
    // The selected vertex's float index (4 x its number), or -1.
    int selected() const { return selected_; }

private:
    float x0_ = 0;
    float y0_ = 0;
    std::vector<float> geometry_;
    std::vector<uint16_t> indices_;
    int selected_ = -1;
    float imageWidth_ = 0;
    float imageHeight_ = 0;
    int indexNumber_ = 0;
    int geometryNumber_ = 0;
};

}  // namespace vl
