#include "platform/ui/AlertView.h"

#include "platform/base/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/FontCache.h"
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
    if (!cancelButtonTitle.empty()) cancelIndex_ = addButtonWithTitle(cancelButtonTitle);
    for (auto& t : otherButtonTitles) addButtonWithTitle(t);
}

std::shared_ptr<Label> AlertView::makeLabel(const std::string& text, double size) {
    // One line: a long text gets a smaller size so that it fits the panel.
    const double room = kWidth - 2 * modal::kSpacing;
    while (size > 9 && FontCache::measure(Button::kDefaultFont, size, text).width > room) size -= 1;
    auto label = Label::create();
    label->setText(text);
    label->setFont(Button::kDefaultFont, size);
    label->setTextColor(Color::gray(0.95f));
    label->setTextAlignment(TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    addSubview(label);
    return label;
}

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
    const size_t buttonRows = sideBySide ? 1 : buttons_.size();
    double height = m + (titleLabel_ ? kLineHeight : 0) + (messageLabel_ ? kLineHeight : 0) + m +
                    buttonRows * (modal::kButtonHeight + m);
    panel_ = {(b.width() - kWidth) / 2, (b.height() - height) / 2, kWidth, height};
    double y = panel_.minY() + m;
    for (auto* label : {titleLabel_.get(), messageLabel_.get()}) {
        if (!label) continue;
        label->setFrame({panel_.minX() + m, y, inner, kLineHeight});
        y += kLineHeight;
    }
    y += m;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (sideBySide) {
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
    auto keep = weak_from_this().lock();
    visible_ = false;
    removeFromSuperview();
    if (delegate_) delegate_->alertViewDidDismissWithButtonIndex(this, index);
}

}  // namespace vl
