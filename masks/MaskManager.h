#pragma once

#include <vector>

#include "engine/MaskLinks.h"
#include "masks/Mask.h"

namespace vl {

// Told when a touch selects a mask and after the selected mask was deleted (the shape-mask panel).
class MaskManagerDelegate {
public:
    virtual ~MaskManagerDelegate() = default;
    virtual void onSelectMask() = 0;
    virtual void onDeletedMask() = 0;
};

// The shape masks of the current working image: at most four, in the order they were added, one of them
// possibly selected. Touches come in GL view points (origin top left, y down) with zoom = working-image
// pixels per view point; they are mapped as if the picture were drawn centred in a 320 x 416 point view,
// without the pan. Until the first reset with a real image size, touches are ignored.
class MaskManager : public ShapeMaskModel {
public:
    static constexpr int kMaxMasks = 4;
    static constexpr float kMinRadius = 0.05f;

    MaskManager() = default;

    // A new working image: its size in pixels; every mask goes, nothing stays selected. The delegate is not told.
    void reset(float width, float height);

    // The mask block: floats 4k..4k+3 = posX, posY, radius, blur of mask k, absent masks all -1.
    // Answers the selected position or -1. Writes all sixteen floats.
    int getMasks(float block[16]) override;

    // A mask with the defaults, appended and selected; nothing when four masks exist already.
    void addMask();
    // Removes the selected mask (those behind it move up), clears the selection, then tells the delegate.
    void removeSelectedMask();

    // One step of a drag, in view points (y down), moves the selected mask one to one at that zoom.
    void moveSelectedMask(float dx, float dy, float zoom) override;
    // Whether view point (x, y) lies strictly inside the circle; the radius shrinks with the zoom like the
    // picture does, and the distance is in picture units without aspect correction.
    bool insideCircle(float maskX, float maskY, float radius, float x, float y, float zoom) const;
    int getSelectedIndex() const { return selectedIndex_; }
    // One pinch step, delta = previous scale - current scale; the radius never drops below kMinRadius.
    void resizeSelectedMask(float delta) override;
    int getMasksAmount() const { return static_cast<int>(masks_.size()); }
    // Touch-down: keeps a selected mask that contains the point, else selects the first mask containing it
    // and tells the delegate. True only when the selection changed.
    bool selectMask(float x, float y, float zoom) override;
    float getSelectedBlur() const;
    // Stored as given (the panel's slider keeps it within 0..1).
    void setSelectedBlur(float blur);

    MaskManagerDelegate* delegate() const { return delegate_; }
    void setDelegate(MaskManagerDelegate* delegate) { delegate_ = delegate; }

private:
    Mask* selected();
    const Mask* selected() const;
    bool hasImage() const { return imageWidth_ > 0.0f && imageHeight_ > 0.0f; }

    std::vector<Mask> masks_;
    int selectedIndex_ = -1;
    float imageWidth_ = 0.0f;
    float imageHeight_ = 0.0f;
    MaskManagerDelegate* delegate_ = nullptr;  // not owned
};

}  // namespace vl
