// The main screen's effect groups: the four group buttons fill the effect menu, and a menu choice makes that
// effect current with the slides bar as the parent of its controls.

#include "engine/EAGLView.h"
#include "platform/ui/Button.h"
#include "shell/DetailViewController.h"
#include "shell/EffectGroups.h"
#include "platform/ui/ImageCache.h"
#include "shell/SlidesBar.h"

namespace vl {

Button* DetailViewController::groupButton(int group) const {
    switch (group) {
        case EffectGroups::Effects: return aButton1a;
        case EffectGroups::Styles: return aButton1b;
        case EffectGroups::Colour: return aButton1c;
        case EffectGroups::Adjust: return aButton1d;
        default: return nullptr;
    }
}

void DetailViewController::mode1(Control*) { openGroup(EffectGroups::Effects, aButton1a); }
void DetailViewController::mode2(Control*) { openGroup(EffectGroups::Styles, aButton1b); }
void DetailViewController::mode3(Control*) { openGroup(EffectGroups::Colour, aButton1c); }
void DetailViewController::mode4(Control*) { openGroup(EffectGroups::Adjust, aButton1d); }

// button null: the group buttons keep their selection.
void DetailViewController::openGroup(int group, Button* button) {
    if (!_effectMenu || !slidesBar_) return;
    if (!_effectMenu->isHidden()) {
        _effectMenu->setHidden(true);
        slidesBar_->hide();
    }
    if (button)
        for (Button* b : {aButton1a, aButton1b, aButton1c, aButton1d})
            if (b) b->setSelected(b == button);
    setMode(group);
    _effectMenu->setHidden(false);
    // The menu calls back with item 0 before the bar slides in: "INPUT" is current again.
    _effectMenu->selectItem(0, true);
    slidesBar_->show();
}

void DetailViewController::setMode(int group) {
    // The model is asked at every call, never cached.
    _items = EffectGroups::namesForGroup(group, EffectGroups::isIPhone4S());
    if (_effectMenu) _effectMenu->reloadData();
}

void DetailViewController::hideToolbars() {
    if (_effectMenu) _effectMenu->setHidden(true);
    if (slidesBar_) slidesBar_->hide();
}

void DetailViewController::setDetailItem(const std::string& name) {
    detailItem_ = name;
    if (_eaglView) _eaglView->renderer()->setEffect(name, slidesBar_);
}

void DetailViewController::segmentClickedAtIndexOnCurrentCell(int index, bool) { openGroup(index + 1, nullptr); }

int DetailViewController::numberOfItemsForMenu(EffectMenu*) {
    return _items ? static_cast<int>(_items->size()) : 0;
}

std::string DetailViewController::menuTitleForItemAtIndex(EffectMenu*, int index) {
    if (!_items || index < 0 || index >= static_cast<int>(_items->size())) return {};
    return (*_items)[static_cast<size_t>(index)];
}

MenuBackground DetailViewController::backgroundColorForMenu(EffectMenu*) {
    MenuBackground background;
    background.pattern = ImageCache::uiImage("bar45.png");
    return background;
}

ImagePtr DetailViewController::selectedItemImageForMenu(EffectMenu*) { return ImageCache::uiImage("cell45c.png"); }

void DetailViewController::menuItemSelectedAtIndex(EffectMenu*, int index) {
    if (!_eaglView) return;
    // No list yet, or an index past its end: no name, which the dispatch takes as "INPUT".
    std::optional<std::string> name;
    if (_items && index >= 0 && index < static_cast<int>(_items->size())) name = (*_items)[static_cast<size_t>(index)];
    _eaglView->renderer()->setEffect(name ? std::optional<std::string_view>(*name) : std::nullopt, slidesBar_);
}

}  // namespace vl
