#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ButtonPanel.h"

namespace vl {

class ActionSheet;
class Button;
class Label;

class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;
    // A button was touched; the sheet closes right after.
    virtual void actionSheetClickedButtonAtIndex(ActionSheet*, int) {}
    virtual void actionSheetWillDismissWithButtonIndex(ActionSheet*, int) {}
    // The sheet has left the screen (after a button, or dismissWithClickedButtonIndex).
    virtual void actionSheetDidDismissWithButtonIndex(ActionSheet*, int) {}
};

// A choice of buttons, in the order added, in a panel at the bottom of the screen over a dimmed window; while
// it is shown nothing else takes touches. A touched button's index goes to the delegate, then the sheet
// closes and says so. Made with std::make_shared (ActionSheet::create); the window keeps it while shown.
class ActionSheet : public ButtonPanel {
public:
    static constexpr double kSlideDuration = 0.3;

    explicit ActionSheet(std::string title = {}, ActionSheetDelegate* delegate = nullptr);
    static std::shared_ptr<ActionSheet> create(std::string title = {}, ActionSheetDelegate* delegate = nullptr) {
        return std::make_shared<ActionSheet>(std::move(title), delegate);
    }
    std::string className() const override { return "ActionSheet"; }

    const std::string& title() const { return title_; }
    ActionSheetDelegate* delegate() const { return delegate_; }
    void setDelegate(ActionSheetDelegate* delegate) { delegate_ = delegate; }  // not owned
    // A delegate that lives as long as the sheet: while the window shows the sheet, and no longer.
    void setRetainedDelegate(std::shared_ptr<ActionSheetDelegate> delegate) {
        delegate_ = delegate.get();
        retainedDelegate_ = std::move(delegate);
    }

    // Shown over the window of view, sliding up.
    void showInView(View* view);
    // The same on this screen size (rect in view's coordinates names the control it came from).
    void showFromRect(const Rect& rect, View* view, bool animated);
    void dismissWithClickedButtonIndex(int index, bool animated);

    void layoutSubviews() override;
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    void show(View* view, bool animated);
    void clicked(int index) override;

    std::string title_;
    ActionSheetDelegate* delegate_;
    std::shared_ptr<ActionSheetDelegate> retainedDelegate_;
    std::shared_ptr<Label> titleLabel_;
};

}  // namespace vl
