#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/ShareItem.h"
#include "platform/services/ShareService.h"
#include "platform/ui/ActionSheet.h"

namespace vl {

class SharingService;

// The sharing sheet: the favourite services for the item, "More..." for the full list, and "Cancel"; a chosen
// service shares the item and an alert tells the outcome where the service has something to say.
// Without an item the sheet offers only "Cancel".
class SharingSheet : public ActionSheetDelegate, public std::enable_shared_from_this<SharingSheet> {
public:
    // Shows the sheet over view's window; the action sheet on screen keeps this alive, so it goes when the sheet
    // is dismissed or the window goes.
    static std::shared_ptr<SharingSheet> show(std::optional<ShareItem> item, View* view,
                                              SharingService& service);

    // The sheet on screen now: the favourites one, or the full list after "More..."; null once it has gone.
    ActionSheet* actionSheet() const { return sheet_.lock().get(); }

    void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) override;
    void actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int index) override;

private:
    SharingSheet(std::optional<ShareItem> item, View* view, SharingService& service);
    void present(std::vector<ShareService*> services, bool withMore);
    void shareWith(ShareService* service);

    std::optional<ShareItem> item_;
    View* view_;
    SharingService& service_;
    std::weak_ptr<ActionSheet> sheet_;  // the window keeps it while it is shown
    std::vector<ShareService*> offered_;  // by button index
    bool moreOffered_ = false;
    bool pendingFullList_ = false;
};

}  // namespace vl
