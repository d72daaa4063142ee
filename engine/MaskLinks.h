#pragma once

// What the renderer asks of the two mask panels and their managers. The panels live above the engine,
// so they reach it through these interfaces; the renderer never owns them.

namespace vl {

class GLTexture;

// The shape masks of the current picture (the shape panel's manager).
class ShapeMaskModel {
public:
    virtual ~ShapeMaskModel() = default;
    // Fills the sixteen floats of the mask block; answers the selected position or -1.
    virtual int getMasks(float block[16]) = 0;
    // x, y in GL view points; zoom = working-image pixels per view point as drawn.
    virtual bool selectMask(float x, float y, float zoom) = 0;
    virtual void moveSelectedMask(float dx, float dy, float zoom) = 0;
    virtual void resizeSelectedMask(float step) = 0;
};

// The shape-mask panel.
class ShapeMaskPanel {
public:
    virtual ~ShapeMaskPanel() = default;
    virtual bool showMask() const = 0;
    virtual bool modeMask() const = 0;
    virtual ShapeMaskModel* maskManager() = 0;
    virtual void reset(float width, float height) = 0;
    virtual void hideMore() = 0;
};

// The painted mask (the brush panel's manager).
class BrushMaskModel {
public:
    virtual ~BrushMaskModel() = default;
    virtual GLTexture* maskTexture() = 0;
    virtual GLTexture* brushTexture() = 0;
    virtual float brushSize() const = 0;
};

// The brush-mask panel.
class BrushMaskPanel {
public:
    virtual ~BrushMaskPanel() = default;
    virtual bool modeMask() const = 0;
    virtual BrushMaskModel* brushMaskManager() = 0;
    virtual void reset(float width, float height) = 0;
    virtual void hideMore() = 0;
};

}  // namespace vl
