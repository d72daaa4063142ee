#pragma once

#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

namespace vl {

// A row of ToolbarView's turned table: the effect's name in white over the same name in black, 0.9 points right
// and 1.1 points down, as its shadow. The labels are as long as the name (wrapped within 105 x 41) plus 30.
class EffectCell : public TableViewCell {
public:
    static constexpr const char* kTitleFont = "NeutraText-Demi";
    static constexpr double kTitleSize = 19;
    static constexpr Size kTitleConstraint{105, 41};
    static constexpr double kPadding = 30;

    EffectCell(TableViewCellStyle style, std::string reuseIdentifier);
    std::string className() const override { return "EffectCell"; }

    void setData(const std::string& text);
    void layoutSubviews() override;

    // The width of a name in the title font, wrapped within 105 x 41; a row is this plus 30 long.
    static double titleWidth(const std::string& text);
    // A label at zero frame with a clear background in the title font at 19 points, whatever size and weight
    // are asked for, left-aligned.
    static std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                           float fontSize, bool bold);

    Label* titleLabel() const { return titleLabel_.get(); }
    void setTitleLabel(std::shared_ptr<Label> label) { titleLabel_ = std::move(label); }
    Label* urlLabel() const { return urlLabel_.get(); }
    void setUrlLabel(std::shared_ptr<Label> label) { urlLabel_ = std::move(label); }

private:
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> urlLabel_;
};

}  // namespace vl
