#pragma once

// What action sheets and alerts share: a screen-covering view that takes every touch, with a row of panel
// buttons in the order added; a touched button's index goes to the subclass.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace vl {

class ButtonPanel : public View {
public:
    // Returns the new button's index.
    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    Button* buttonAtIndex(int index) const;
    bool isVisible() const { return visible_; }
    Rect panelFrame() const { return panel_; }

    // Nothing beneath takes a touch while the panel is up.
    void touchesBegan(const std::set<Touch*>&, const Event&) override {}
    void touchesMoved(const std::set<Touch*>&, const Event&) override {}
    void touchesEnded(const std::set<Touch*>&, const Event&) override {}
    void touchesCancelled(const std::set<Touch*>&, const Event&) override {}

protected:
    virtual void clicked(int index) = 0;

    std::vector<std::shared_ptr<Button>> buttons_;
    Rect panel_;
    bool visible_ = false;
};

}  // namespace vl
