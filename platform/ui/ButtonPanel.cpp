/*
 * Builds the panel's buttons and ties each one's touch up inside to clicked() with its index.
 */
#include "platform/ui/ButtonPanel.h"

#include "platform/ui/ModalPanel.h"

namespace vl {

int ButtonPanel::addButtonWithTitle(const std::string& title) {
    int index = numberOfButtons();
    auto button = modal::makeButton(title);
    // Captures a plain this: the panel owns the button through buttons_, so a shared pointer here
    // would make a cycle that keeps both alive.
    button->addTarget(ControlEvent::TouchUpInside, [this, index](Control*) { clicked(index); });
    buttons_.push_back(button);
    addSubview(button);
    setNeedsLayout();
    return index;
}

std::string ButtonPanel::buttonTitleAtIndex(int index) const {
    Button* b = buttonAtIndex(index);
    return b ? b->titleForState(ControlStateNormal) : std::string{};
}

Button* ButtonPanel::buttonAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace vl
