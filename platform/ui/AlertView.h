#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ButtonPanel.h"

namespace vl {

class AlertView;
class Button;
class Label;
class Window;

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(AlertView*, int) {}
    virtual void alertViewDidDismissWithButtonIndex(AlertView*, int) {}
};

// A message a person must see: optional title, the message and one or more buttons (the cancel button first,
// index 0, then the others in order), centred over the dimmed window; nothing else takes touches meanwhile.
// A touched button's index goes to the delegate and the alert closes. Made with std::make_shared
// (AlertView::create); the window keeps it while it is shown, so the maker need not.
class AlertView : public ButtonPanel {
public:
    static constexpr double kWidth = 270;

    AlertView(std::string title, std::string message, AlertViewDelegate* delegate, std::string cancelButtonTitle,
              std::vector<std::string> otherButtonTitles = {});
    static std::shared_ptr<AlertView> create(std::string title, std::string message, AlertViewDelegate* delegate,
                                             std::string cancelButtonTitle,
                                             std::vector<std::string> otherButtonTitles = {}) {
        return std::make_shared<AlertView>(std::move(title), std::move(message), delegate, std::move(cancelButtonTitle),
                                           std::move(otherButtonTitles));
    }
    std::string className() const override { return "AlertView"; }

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    AlertViewDelegate* delegate() const { return delegate_; }
    void setDelegate(AlertViewDelegate* delegate) { delegate_ = delegate; }  // not owned

    int cancelButtonIndex() const { return cancelIndex_; }

    // Over the application's window (or the given one).
    void show();
    void show(Window* window);
    void dismissWithClickedButtonIndex(int index, bool animated);

    void layoutSubviews() override;
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    std::shared_ptr<Label> makeLabel(const std::string& text, double size);
    void clicked(int index) override;

    std::string title_, message_;
    AlertViewDelegate* delegate_;
    std::shared_ptr<Label> titleLabel_, messageLabel_;
    int cancelIndex_ = -1;
};

}  // namespace vl
