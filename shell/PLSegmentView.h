#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ImageView.h"
#include "shell/PLSegmentCell.h"
#include "shell/PLSegmentViewDelegate.h"

namespace vl {

// A segmented control of image pairs: cells in order over a background image view, at most one selected. A tap
// selects the tapped cell and tells the delegate its index and whether it was already the selected one.
class PLSegmentView : public View {
public:
    explicit PLSegmentView(const Rect& frame);
    static std::shared_ptr<PLSegmentView> create(const Rect& frame) { return std::make_shared<PLSegmentView>(frame); }
    std::string className() const override { return "PLSegmentView"; }

    // One cell per normal image name (bundle images), cell i at start + i x offset.
    void setupCellsByImagesName(const std::vector<std::string>& normalNames, const std::vector<std::string>& selectedNames,
                                Size offset);
    void setupCellsByImagesName(const std::vector<std::string>& normalNames, const std::vector<std::string>& selectedNames,
                                Size offset, Point startPosition);
    void addCells(const std::vector<std::shared_ptr<PLSegmentCell>>& cells);
    void addCell(std::shared_ptr<PLSegmentCell> cell);
    void unselectAll();

    // -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    // The same index changes nothing; an index that names no cell selects none.
    void setSelectedIndex(int index);
    void onCellClicked(PLSegmentCell* cell);

    const std::vector<std::shared_ptr<PLSegmentCell>>& cells() const { return _items; }
    ImageView* backgroundImageView() const { return _backgroundImageView.get(); }
    // Takes the old one's place, behind the cells.
    void setBackgroundImageView(std::shared_ptr<ImageView> view);
    PLSegmentViewDelegate* delegate() const { return delegate_; }
    void setDelegate(PLSegmentViewDelegate* delegate) { delegate_ = delegate; }  // not owned

private:
    PLSegmentCell* cellAt(int index) const;

    std::vector<std::shared_ptr<PLSegmentCell>> _items;
    std::shared_ptr<ImageView> _backgroundImageView;
    int _selectedIndex = -1;
    PLSegmentViewDelegate* delegate_ = nullptr;
};

}  // namespace vl
