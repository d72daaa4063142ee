#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ShareConfiguration.h"
#include "platform/services/ShareService.h"

namespace vl {

class UserDefaults;

// The sharing hub: holds the application's configuration, the services, and the favourites of each item kind
// (kept in user defaults under the configuration's prefix, reordered by use).
class SharingService {
public:
    // The process's service, on the standard user defaults and the machine's services.
    static SharingService& shared();

    SharingService(UserDefaults& defaults, std::vector<std::unique_ptr<ShareService>> services);

    // Installed once at launch, before any share.
    void setConfiguration(std::shared_ptr<const ShareConfiguration> configuration);
    const ShareConfiguration* configuration() const { return configuration_.get(); }
    // The configuration's value, or none when there is no configuration or it does not answer the key.
    std::optional<ShareValue> valueForKey(const std::string& key) const;

    // The stored favourites of a kind; the configuration's default list is copied in the first time.
    std::vector<std::string> favorites(ShareItemKind kind);
    // The favourites that exist here and can share the kind, in favourite order: what the sheet offers directly.
    std::vector<ShareService*> sheetServices(ShareItemKind kind);
    // Every service that can share the kind, in the service list's order: the full list behind "More...".
    std::vector<ShareService*> allServices(ShareItemKind kind) const;
    // Whether the sheet ends with "More..." before "Cancel".
    bool showsMoreButton() const { return boolValue("showActionSheetMoreButton", true); }
    // The sheet's button titles: the offered services, "More..." when configured, then "Cancel".
    std::vector<std::string> sheetButtonTitles(ShareItemKind kind);

    // Shares the item with the named service and calls `done` with the outcome, at once or, for a service that
    // runs an external program, from the main run loop when it has ended. A service that shared moves to the head
    // of the kind's favourites.
    void share(const ShareItem& item, const std::string& serviceId, ShareCompletion done);

private:
    std::string favoritesKey(ShareItemKind kind) const;
    bool boolValue(const std::string& key, bool fallback) const;
    int64_t intValue(const std::string& key, int64_t fallback) const;
    void moveToFront(ShareItemKind kind, const std::string& serviceId);
    ShareService* find(const std::string& serviceId) const;

    UserDefaults& defaults_;
    std::vector<std::unique_ptr<ShareService>> services_;
    std::shared_ptr<const ShareConfiguration> configuration_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // outcomes that arrive after this has gone skip it
};

}  // namespace vl
