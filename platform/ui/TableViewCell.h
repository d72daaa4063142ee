#pragma once

#include <string>

#include "platform/ui/View.h"

namespace vl {

enum class TableViewCellStyle { Default };

// One row of a table. Put its views into contentView(). While selected or highlighted it shows its
// selected-background view behind the content, and the labels and image views of the content show their
// highlighted look.
class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = {});
    std::string className() const override { return "TableViewCell"; }

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    View* contentView() const { return contentView_.get(); }
    View* backgroundView() const { return backgroundView_.get(); }
    void setBackgroundView(ViewPtr view);
    View* selectedBackgroundView() const { return selectedBackgroundView_.get(); }
    void setSelectedBackgroundView(ViewPtr view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { editing_ = editing; }

    // Called when the table hands the cell out again from its reuse queue.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    std::string stateDescription() const override;

private:
    void updateLook();
    void placeBackground(const ViewPtr& view, size_t index);

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    ViewPtr contentView_;
    ViewPtr backgroundView_;
    ViewPtr selectedBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
};

}  // namespace vl
