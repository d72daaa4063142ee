#pragma once

// One row of the preset chooser: a square thumbnail with its label over it, white on a black shadow one
// point right and below. A selected row shows the label in blue-grey.

#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/ui/TableViewCell.h"

namespace vl {

class ImageView;
class Label;

class TextureCell : public TableViewCell {
public:
    TextureCell(TableViewCellStyle style, std::string reuseIdentifier);
    std::string className() const override { return "TextureCell"; }
    std::string text() const override { return name; }

    // Shows the bundle image file and the label text.
    void setData(const std::string& file, const std::string& text);
    void layoutSubviews() override;

    // "NeutraText-Demi" at 18 points whatever size and weight are asked.
    std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected, float fontSize,
                                                    bool bold);

    ImageView* thumbnailView() const { return imageView; }
    Label* shadowLabel() const { return urlLabel; }
    Label* label() const { return titleLabel; }
    // The file last given to setData ("" before).
    const std::string& file() const { return file_; }

private:
    ImageView* imageView = nullptr;  // owned by the content view
    std::string name;
    Label* urlLabel = nullptr;
    Label* titleLabel = nullptr;
    std::string file_;
};

}  // namespace vl
