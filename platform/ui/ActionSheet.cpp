/*
 * Lays out a column of buttons at the bottom of a window and reports the chosen one to the
 * delegate. Showing it hands a shared reference to the window as an overlay; dismissal takes the
 * view out again. The visible_ flag brackets that time, and clicks or dismissals outside it do
 * nothing.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Window.h"

namespace vl {

namespace {
constexpr double kTitleHeight = 30;
}  // namespace

ActionSheet::ActionSheet(std::string title, ActionSheetDelegate* delegate)
    : title_(std::move(title)), delegate_(delegate) {
    if (!title_.empty()) {
        titleLabel_ = modal::makeTextLabel(title_, 14, Color::gray(0.8f));
        addSubview(titleLabel_);
    }
}

void ActionSheet::showInView(View* view) { show(view, true); }

void ActionSheet::showFromRect(const Rect&, View* view, bool animated) { show(view, animated); }

void ActionSheet::show(View* view, bool animated) {
    Window* window = view ? view->window() : nullptr;
    // The window needs shared ownership, so a sheet not held by a shared_ptr is only logged, never
    // shown.
    auto self = std::dynamic_pointer_cast<ActionSheet>(weak_from_this().lock());
    if (!window || !self) {
        logLine("Action sheet: cannot be shown from a view that is not on screen");
        return;
    }
    Rect screen = window->bounds();
    setFrame({0, 0, screen.width(), screen.height()});
    visible_ = true;
    window->addOverlay(self);
    // Layout must run now, since the slide distance below is taken from panel_.
    layoutIfNeeded();
    if (!animated) return;
    // The panel slides up over a fading dim; its buttons take touches at once.
    Rect shown = frame();
    // Moves the whole view down until the panel's top meets the screen's lower edge: on a screen
    // 480 high with the panel at 300, the shift is 180.
    setFrame(shown.offsetBy(0, screen.height() - panel_.minY()));
    setAlpha(0);
    View::animate(kSlideDuration, AnimationCurve::EaseInOut, [this, shown] {
        setFrame(shown);
        setAlpha(1);
    });
}

void ActionSheet::layoutSubviews() {
    const Rect b = bounds();
    const double margin = modal::kSpacing, width = b.width() - 2 * margin;
    // Each button brings the gap below it, and the leading margin is the one on top. With spacing
    // 8 and buttons 40 high, three buttons take 8 + 3 * 48 = 152.
    double height = margin + buttons_.size() * (modal::kButtonHeight + modal::kSpacing);
    // The title wraps to the panel's width and the panel grows to hold it, as far as the window allows.
    const double titleHeight =
        titleLabel_ ? modal::textLabelHeight(*titleLabel_, width - 2 * margin, b.height() - 2 * margin - height,
                                             kTitleHeight - margin) + margin
                    : 0;
    height += titleHeight;
    panel_ = {margin, b.height() - height - margin, width, height};
    double y = panel_.minY() + margin;
    if (titleLabel_) {
        titleLabel_->setFrame({panel_.minX() + margin, y, width - 2 * margin, titleHeight - margin});
        y += titleHeight;
    }
    for (auto& button : buttons_) {
        button->setFrame({panel_.minX() + margin, y, width - 2 * margin, modal::kButtonHeight});
        y += modal::kButtonHeight + modal::kSpacing;
    }
}

void ActionSheet::draw(Canvas& canvas, const Rect& rect) { modal::drawPanel(canvas, rect, panel_); }

// The delegate hears of the click while the sheet is still up. If it dismisses the sheet itself,
// the dismissal that follows finds visible_ false and returns.
void ActionSheet::clicked(int index) {
    if (!visible_) return;
    auto keep = weak_from_this().lock();  // the delegate may drop its reference
    if (delegate_) delegate_->actionSheetClickedButtonAtIndex(this, index);
    dismissWithClickedButtonIndex(index, true);
}

void ActionSheet::dismissWithClickedButtonIndex(int index, bool) {
    if (!visible_) return;
    auto keep = weak_from_this().lock();
    // Cleared before any callback, so a delegate that dismisses again from inside one does not
    // start a second round. The reference in keep holds the sheet through the last callback, after
    // the window has let go.
    visible_ = false;
    if (delegate_) delegate_->actionSheetWillDismissWithButtonIndex(this, index);
    removeFromSuperview();
    if (delegate_) delegate_->actionSheetDidDismissWithButtonIndex(this, index);
}

}  // namespace vl
