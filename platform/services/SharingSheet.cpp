/*
 * Runs the dialogue for sharing one item: an action sheet of services, optionally a second sheet
 * with the full list, then an alert with the outcome. Each sheet's button indexes are read against
 * offered_ and moreOffered_, which present() refills together with the buttons. The object is the
 * retained delegate of the sheet it shows, and handles only callbacks from the current one.
 */
#include "platform/services/SharingSheet.h"

#include "platform/services/SharingService.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

namespace vl {

std::shared_ptr<SharingSheet> SharingSheet::show(std::optional<ShareItem> item, View* view, SharingService& service) {
    std::shared_ptr<SharingSheet> sheet(new SharingSheet(std::move(item), view, service));
    std::vector<ShareService*> favourites;
    if (sheet->item_) favourites = service.sheetServices(sheet->item_->kind);
    sheet->present(std::move(favourites), sheet->item_.has_value() && service.showsMoreButton());
    return sheet;
}

SharingSheet::SharingSheet(std::optional<ShareItem> item, View* view, SharingService& service)
    : item_(std::move(item)), view_(view), service_(service) {}

void SharingSheet::present(std::vector<ShareService*> services, bool withMore) {
    offered_ = std::move(services);
    moreOffered_ = withMore;
    auto sheet = ActionSheet::create();
    // shared_from_this() needs an owning shared_ptr, so show() calls this after construction and
    // the constructor cannot.
    sheet->setRetainedDelegate(shared_from_this());
    sheet->setName("sharingSheet");
    for (ShareService* s : offered_) sheet->addButtonWithTitle(s->title());
    if (moreOffered_) sheet->addButtonWithTitle("More...");
    sheet->addButtonWithTitle("Cancel");
    sheet->showInView(view_);
    sheet_ = sheet;
}

void SharingSheet::actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) {
    if (sheet != actionSheet()) return;
    const int count = static_cast<int>(offered_.size());
    // With two services and "More...", indexes 0 and 1 share, 2 asks for the full list and 3 is
    // "Cancel", which matches no branch.
    if (index >= 0 && index < count) {
        shareWith(offered_[index]);
    } else if (moreOffered_ && index == count && item_) {
        // The full list replaces the favourites once this sheet has gone.
        pendingFullList_ = true;
    }
}

void SharingSheet::actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int) {
    if (sheet != actionSheet() || !pendingFullList_) return;
    // Cleared first, or dismissing the full list would open it again.
    pendingFullList_ = false;
    present(service_.allServices(item_->kind), false);
}

// Services are offered only when there is an item, so item_ holds a value here.
void SharingSheet::shareWith(ShareService* service) {
    // The outcome may come after this sheet has gone: the alert needs only the view it was shown from.
    std::weak_ptr<View> shownFrom = view_ ? view_->weak_from_this() : std::weak_ptr<View>();
    service_.share(*item_, service->identifier(), [shownFrom](const ShareOutcome& outcome) {
        if (outcome.message.empty()) return;
        auto alert = AlertView::create(outcome.title, outcome.message, nullptr, "Ok");
        auto view = shownFrom.lock();
        if (Window* window = view ? view->window() : nullptr)
            alert->show(window);
        else
            alert->show();
    });
}

}  // namespace vl
