#pragma once

namespace vl {

// One circular shape mask, in picture units: 0..1 across the working image, y counted from the bottom.
// Made only by MaskManager::addMask, which gives it its defaults. Positions are never clamped.
class Mask {
public:
    float posX() const { return posX_; }
    void setPosX(float value) { posX_ = value; }
    float posY() const { return posY_; }
    void setPosY(float value) { posY_ = value; }
    // Softness of the edge, 0 (hard) to 1.
    float blur() const { return blur_; }
    void setBlur(float value) { blur_ = value; }
    // In the same units as posX and posY (the composite measures it along the picture's width).
    float radius() const { return radius_; }
    void setRadius(float value) { radius_ = value; }

private:
    float posX_ = 0.0f;
    float posY_ = 0.0f;
    float blur_ = 0.0f;
    float radius_ = 0.0f;
};

}  // namespace vl
