/*
 * Shows a centred panel with a title, a message and buttons, and tells the delegate which button
 * closed it. Empty texts get no label and take no space. Layout first reserves room for the
 * buttons, then gives the title and the message what is left, and finally places everything from
 * the top down. As with the action sheet, visible_ limits clicks and dismissals to the time on
 * screen.
 */
#include "platform/ui/AlertView.h"

#include "platform/base/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModalPanel.h"

namespace vl {

namespace {
constexpr double kLineHeight = 26;
constexpr double kFadeDuration = 0.2;
}  // namespace

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate, std::string cancelButtonTitle,
                     std::vector<std::string> otherButtonTitles)
    : title_(std::move(title)), message_(std::move(message)), delegate_(delegate) {
    if (!title_.empty()) titleLabel_ = makeLabel(title_, 18);
    if (!message_.empty()) messageLabel_ = makeLabel(message_, 15);
    // Added ahead of the others, so the cancel button is the left one of a pair and the top one of
    // a stack.
    if (!cancelButtonTitle.empty()) cancelIndex_ = addButtonWithTitle(cancelButtonTitle);
    for (auto& t : otherButtonTitles) addButtonWithTitle(t);
}

std::shared_ptr<Label> AlertView::makeLabel(const std::string& text, double size) {
    auto label = modal::makeTextLabel(text, size, Color::gray(0.95f));
    addSubview(label);
    return label;
}

// Without an application the window is null, and the alert is logged instead of shown.
void AlertView::show() {
    Application* app = Application::shared();
    show(app ? app->window() : nullptr);
}

void AlertView::show(Window* window) {
    auto self = std::dynamic_pointer_cast<AlertView>(weak_from_this().lock());
    if (!window || !self) {
        logLine("Alert: no window to show \"" + message_ + "\" in");
        return;
    }
    // A second call while the alert is up must not add it to a window twice.
    if (visible_) return;
    setFrame(window->bounds());
    visible_ = true;
    window->addOverlay(self);
    layoutIfNeeded();
    setAlpha(0);
    View::animate(kFadeDuration, [this] { setAlpha(1); });
}

void AlertView::layoutSubviews() {
    const Rect b = bounds();
    const double m = modal::kSpacing, inner = kWidth - 2 * m;
    // Two buttons stand side by side, more are stacked.
    const bool sideBySide = buttons_.size() == 2;
    // No buttons make 0 rows, one makes 1, two share 1, and three make 3.
    const size_t buttonRows = sideBySide ? 1 : buttons_.size();
    // The two fixed margins are the one above the texts and the one between texts and buttons;
    // each button row adds its own below.
    double height = m + m + buttonRows * (modal::kButtonHeight + m);
    // The texts wrap to the panel's width and the panel grows to hold them, as far as the window allows.
    double room = b.height() - 2 * m - height;
    double textHeights[2] = {};
    Label* labels[2] = {titleLabel_.get(), messageLabel_.get()};
    for (int i = 0; i < 2; ++i) {
        if (!labels[i]) continue;
        textHeights[i] = modal::textLabelHeight(*labels[i], inner, room, kLineHeight);
        // The title is measured first, so a long one leaves less room for the message.
        room -= textHeights[i];
        height += textHeights[i];
    }
    panel_ = {(b.width() - kWidth) / 2, (b.height() - height) / 2, kWidth, height};
    double y = panel_.minY() + m;
    for (int i = 0; i < 2; ++i) {
        if (!labels[i]) continue;
        labels[i]->setFrame({panel_.minX() + m, y, inner, textHeights[i]});
        y += textHeights[i];
    }
    y += m;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (sideBySide) {
            // One gap is taken out before halving. With inner 260 and m 10 each button is 125
            // wide, and the second starts at 135 and ends at 260, flush with the texts.
            double w = (inner - m) / 2;
            buttons_[i]->setFrame({panel_.minX() + m + i * (w + m), y, w, modal::kButtonHeight});
        } else {
            buttons_[i]->setFrame({panel_.minX() + m, y, inner, modal::kButtonHeight});
            y += modal::kButtonHeight + m;
        }
    }
}

void AlertView::draw(Canvas& canvas, const Rect& rect) { modal::drawPanel(canvas, rect, panel_); }

void AlertView::clicked(int index) {
    if (!visible_) return;
    auto keep = weak_from_this().lock();
    if (delegate_) delegate_->alertViewClickedButtonAtIndex(this, index);
    dismissWithClickedButtonIndex(index, true);
}

void AlertView::dismissWithClickedButtonIndex(int index, bool) {
    if (!visible_) return;
    // The window's reference may be the last one, so this keeps the alert alive until the delegate
    // has been called.
    auto keep = weak_from_this().lock();
    visible_ = false;
    removeFromSuperview();
    if (delegate_) delegate_->alertViewDidDismissWithButtonIndex(this, index);
}

}  // namespace vl
