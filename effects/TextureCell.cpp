/*
 * Builds a chooser row once and refills it for each preset. The constructor stacks thumbnail,
 * shadow and title in that order, so each is drawn over the one before; setData then swaps the
 * image and writes the same text to both labels.
 */
#include "effects/TextureCell.h"

#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"

namespace vl {

namespace {

Rect thumbnailFrame() { return {5, 5, 120, 120}; }

}  // namespace

TextureCell::TextureCell(TableViewCellStyle style, std::string reuseIdentifier)
    : TableViewCell(style, std::move(reuseIdentifier)) {
    auto thumbnail = std::make_shared<ImageView>(thumbnailFrame());
    // A placeholder until setData names the row's own file.
    thumbnail->setImage(StretchableImage(ImageCache::uiImage("t1.jpg")));
    contentView()->addSubview(thumbnail);
    imageView = thumbnail.get();

    // Black in both states, so selecting the row recolours the title but leaves its shadow alone.
    auto shadow = newLabelWithPrimaryColor(Color::black(), Color::black(), 20, false);
    shadow->setTextAlignment(TextAlignment::Center);
    shadow->setFrame({6, 8, 120, 30});
    contentView()->addSubview(shadow);
    urlLabel = shadow.get();

    auto title = newLabelWithPrimaryColor(Color::white(), Color{99 / 255.0f, 151 / 255.0f, 169 / 255.0f, 1}, 20, false);
    title->setTextAlignment(TextAlignment::Center);
    title->setFrame({5, 7, 120, 30});
    contentView()->addSubview(title);
    titleLabel = title.get();
}

void TextureCell::setData(const std::string& file, const std::string& text) {
    file_ = file;
    imageView->setImage(StretchableImage(ImageCache::loadUiImage(file)));
    name = text;
    urlLabel->setText(text);
    titleLabel->setText(text);
}

void TextureCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // Comes after the base's layout so that this frame has the last word; while editing, the
    // base's result stands.
    if (!isEditing()) imageView->setFrame(thumbnailFrame());
}

std::shared_ptr<Label> TextureCell::newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                            float /*fontSize*/, bool /*bold*/) {
    // The row takes the touch, not its label.
    return PanelSlider::captionLabel(primary, selected, 18);
}

}  // namespace vl
