#include "platform/services/SharingSheet.h"

#include "platform/services/SharingService.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

namespace vl {

std::shared_ptr<SharingSheet> SharingSheet::show(std::optional<ShareItem> item, View* view, SharingService& service) {
    std::shared_ptr<SharingSheet> sheet(new SharingSheet(std::move(item), view, service));
    sheet->self_ = sheet;
    std::vector<ShareService*> favourites;
    if (sheet->item_) favourites = service.sheetServices(sheet->item_->kind);
    sheet->present(std::move(favourites), sheet->item_.has_value() && service.showsMoreButton());
    // A view with no window shows no sheet; nothing will dismiss it, so it must not keep itself.
    if (!sheet->sheet_->isVisible()) sheet->self_.reset();
    return sheet;
}

SharingSheet::SharingSheet(std::optional<ShareItem> item, View* view, SharingService& service)
    : item_(std::move(item)), view_(view), service_(service) {}

void SharingSheet::present(std::vector<ShareService*> services, bool withMore) {
    offered_ = std::move(services);
    moreOffered_ = withMore;
    sheet_ = ActionSheet::create({}, this);
    sheet_->setName("sharingSheet");
    for (ShareService* s : offered_) sheet_->addButtonWithTitle(s->title());
    if (moreOffered_) sheet_->addButtonWithTitle("More...");
    sheet_->addButtonWithTitle("Cancel");
    sheet_->showInView(view_);
}

void SharingSheet::actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) {
    if (sheet != sheet_.get()) return;
    const int count = static_cast<int>(offered_.size());
    if (index >= 0 && index < count) {
        shareWith(offered_[index]);
    } else if (moreOffered_ && index == count && item_) {
        // The full list replaces the favourites once this sheet has gone.
        pendingFullList_ = true;
    }
}

void SharingSheet::actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int) {
    if (sheet != sheet_.get()) return;
    if (pendingFullList_) {
        pendingFullList_ = false;
        present(service_.allServices(item_->kind), false);
        return;
    }
    self_.reset();
}

void SharingSheet::shareWith(ShareService* service) {
    ShareOutcome outcome = service_.share(*item_, service->identifier());
    if (outcome.message.empty()) return;
    auto alert = AlertView::create(outcome.title, outcome.message, nullptr, "Ok");
    if (Window* window = view_ ? view_->window() : nullptr)
        alert->show(window);
    else
        alert->show();
}

}  // namespace vl
