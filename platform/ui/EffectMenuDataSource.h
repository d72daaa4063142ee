#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/graphics/Image.h"

namespace vl {

class EffectMenu;

// A background: a repeating pattern image, else a plain colour.
struct MenuBackground {
    Color color = Color::clear();
    ImagePtr pattern;
};

// What the text menu shows: asked at every reload.
class EffectMenuDataSource {
public:
    virtual ~EffectMenuDataSource() = default;
    virtual int numberOfItemsForMenu(EffectMenu* menu) = 0;
    virtual std::string menuTitleForItemAtIndex(EffectMenu* menu, int index) = 0;
    virtual MenuBackground backgroundColorForMenu(EffectMenu*) { return {}; }
    // Drawn behind the selected item.
    virtual ImagePtr selectedItemImageForMenu(EffectMenu*) { return nullptr; }
};

// Told of the chosen item, by a tap or by EffectMenu::selectItem.
class EffectMenuDelegate {
public:
    virtual ~EffectMenuDelegate() = default;
    virtual void menuItemSelectedAtIndex(EffectMenu* menu, int index) = 0;
};

}  // namespace vl
