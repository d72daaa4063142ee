#pragma once

#include <functional>
#include <string>

#include "platform/services/ShareConfiguration.h"
#include "platform/services/ShareItem.h"

namespace vl {

// What a share ended in, for the alert the sheet shows: nothing to show when `message` is empty.
struct ShareOutcome {
    bool shared = false;
    std::string title;
    std::string message;
};

using ShareCompletion = std::function<void(const ShareOutcome&)>;

// One destination of the sharing sheet.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual std::string identifier() const = 0;  // stored in the favourites
    virtual std::string title() const = 0;       // the sheet's button text
    virtual bool canShare(ShareItemKind kind) const = 0;
    // Calls `done` with the outcome: at once, or from the main run loop once an external program has ended.
    virtual void share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) = 0;
};

}  // namespace vl
