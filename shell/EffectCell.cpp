/*
 * Draws a menu title as two labels with the same text, a black one slightly offset behind a white
 * one, which gives a shadow. setData fills both and requests layout, and layoutSubviews sizes them
 * to the text.
 */
#include "shell/EffectCell.h"

#include "platform/ui/TextMeasure.h"

namespace vl {

EffectCell::EffectCell(TableViewCellStyle style, std::string reuseIdentifier)
    : TableViewCell(style, std::move(reuseIdentifier)) {
    // The shadow first, so the white label lies on top.
    urlLabel_ = newLabelWithPrimaryColor(Color::black(), Color::black(), 20, true);
    titleLabel_ = newLabelWithPrimaryColor(Color::white(), Color::white(), 20, true);
    for (const auto& label : {urlLabel_, titleLabel_}) {
        // Replaces the left alignment that newLabelWithPrimaryColor sets.
        label->setTextAlignment(TextAlignment::Center);
        contentView()->addSubview(label);
    }
}

void EffectCell::setData(const std::string& text) {
    titleLabel_->setText(text);
    urlLabel_->setText(text);
    // The label width depends on the text, so new text needs a new layout.
    setNeedsLayout();
}

double EffectCell::titleWidth(const std::string& text) {
    return sizeOfWrappedText(kTitleFont, kTitleSize, text, kTitleConstraint).width;
}

void EffectCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // While editing, the labels keep their last frames.
    if (isEditing()) return;
    const double length = titleWidth(titleLabel_->text()) + kPadding;
    titleLabel_->setFrame({0, 1.6, length, 41});
    // Offset from the title by 0.9 across and 2.7 - 1.6 = 1.1 down; the equal width keeps both
    // centred texts in step.
    urlLabel_->setFrame({0.9, 2.7, length, 41});
}

// Size and weight arguments are ignored: the font has to match the one titleWidth measures with.
std::shared_ptr<Label> EffectCell::newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                            float /*fontSize*/, bool /*bold*/) {
    auto label = Label::create();
    label->setBackgroundColor(Color::clear());
    label->setOpaque(true);
    label->setTextColor(primary);
    label->setHighlightedTextColor(selected);
    label->setFont(kTitleFont, kTitleSize);
    label->setTextAlignment(TextAlignment::Left);
    return label;
}

}  // namespace vl
