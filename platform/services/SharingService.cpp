/*
 * Ties each kind of item to the services that can take it, and remembers in user defaults which
 * were used last. Favourites are stored as plain ids and turned into live services through find()
 * on each read, so an id with no service here stays stored but is not offered. A successful share
 * comes back through a wrapped completion that reorders the stored list before the caller hears
 * the outcome. The configuration must be set before favourites are first read, because that read
 * stores its default list.
 */
#include "platform/services/SharingService.h"

#include <algorithm>

#include "platform/base/UserDefaults.h"
#include "platform/services/ShareServices.h"

namespace vl {
namespace {

const char* defaultListKey(ShareItemKind kind) {
    switch (kind) {
        case ShareItemKind::URL: return "defaultFavoriteURLSharers";
        case ShareItemKind::Text: return "defaultFavoriteTextSharers";
        case ShareItemKind::Image: return "defaultFavoriteImageSharers";
        case ShareItemKind::File: return "defaultFavoriteFileSharers";
    }
    return "";
}

}  // namespace

SharingService& SharingService::shared() {
    static SharingService service(UserDefaults::standard(), makeShareServices());
    return service;
}

SharingService::SharingService(UserDefaults& defaults, std::vector<std::unique_ptr<ShareService>> services)
    : defaults_(defaults), services_(std::move(services)) {}

void SharingService::setConfiguration(std::shared_ptr<const ShareConfiguration> configuration) {
    configuration_ = std::move(configuration);
}

std::optional<ShareValue> SharingService::valueForKey(const std::string& key) const {
    if (!configuration_) return std::nullopt;
    return configuration_->valueForKey(key);
}

// A number also serves as a flag: 0 is false, anything else is true. A value of another type, such
// as a string, gives the fallback just as a missing key does.
bool SharingService::boolValue(const std::string& key, bool fallback) const {
    auto v = valueForKey(key);
    if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
    if (v && std::holds_alternative<int64_t>(*v)) return std::get<int64_t>(*v) != 0;
    return fallback;
}

int64_t SharingService::intValue(const std::string& key, int64_t fallback) const {
    auto v = valueForKey(key);
    return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : fallback;
}

// The kind's enum number ends the key, so renumbering ShareItemKind would attach stored lists to
// the wrong kinds. A changed prefix likewise starts fresh lists.
std::string SharingService::favoritesKey(ShareItemKind kind) const {
    std::string prefix = "vlShareFavorites";
    if (auto v = valueForKey("favsPrefixKey"); v && std::holds_alternative<std::string>(*v))
        prefix = std::get<std::string>(*v);
    return prefix + std::to_string(static_cast<int>(kind));
}

std::vector<std::string> SharingService::favorites(ShareItemKind kind) {
    const std::string key = favoritesKey(kind);
    if (auto stored = defaults_.stringArray(key)) return *stored;
    std::vector<std::string> initial;
    if (auto v = valueForKey(defaultListKey(kind)); v && std::holds_alternative<std::vector<std::string>>(*v))
        initial = std::get<std::vector<std::string>>(*v);
    // Written even when the configuration gives no usable default list.
    defaults_.setStringArray(key, initial);
    defaults_.synchronize();
    return initial;
}

ShareService* SharingService::find(const std::string& serviceId) const {
    for (const auto& s : services_)
        if (s->identifier() == serviceId) return s.get();
    return nullptr;
}

std::vector<ShareService*> SharingService::sheetServices(ShareItemKind kind) {
    std::vector<ShareService*> offered;
    for (const std::string& id : favorites(kind)) {
        ShareService* s = find(id);
        // An id stored twice yields one button: mail, copy, mail is offered as mail, copy. The
        // stored list itself is left alone.
        if (s && s->canShare(kind) && std::find(offered.begin(), offered.end(), s) == offered.end()) offered.push_back(s);
    }
    return offered;
}

std::vector<ShareService*> SharingService::allServices(ShareItemKind kind) const {
    std::vector<ShareService*> all;
    for (const auto& s : services_)
        if (s->canShare(kind)) all.push_back(s.get());
    // Titles are compared by character code, so capitals sort before small letters.
    if (intValue("shareMenuAlphabeticalOrder", 0) != 0)
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->title() < b->title(); });
    return all;
}

std::vector<std::string> SharingService::sheetButtonTitles(ShareItemKind kind) {
    std::vector<std::string> titles;
    for (ShareService* s : sheetServices(kind)) titles.push_back(s->title());
    if (showsMoreButton()) titles.push_back("More...");
    titles.push_back("Cancel");
    return titles;
}

void SharingService::moveToFront(ShareItemKind kind, const std::string& serviceId) {
    std::vector<std::string> list = favorites(kind);
    list.erase(std::remove(list.begin(), list.end(), serviceId), list.end());
    list.insert(list.begin(), serviceId);
    // The floor of 1 keeps the id just inserted when the setting is zero or negative, and stops a
    // negative number from becoming a huge size_t. With a limit of 3, using d on the list a, b, c
    // stores d, a, b.
    const auto limit = static_cast<size_t>(std::max<int64_t>(1, intValue("maxFavCount", 10)));
    if (list.size() > limit) list.resize(limit);
    defaults_.setStringArray(favoritesKey(kind), list);
    defaults_.synchronize();
}

void SharingService::share(const ShareItem& item, const std::string& serviceId, ShareCompletion done) {
    ShareService* service = find(serviceId);
    if (!service || !service->canShare(item.kind)) return done({false, "Share", "This service cannot share the item."});
    static const NoConfiguration none;
    // Copied because the completion may run after the caller's item has gone.
    const ShareItemKind kind = item.kind;
    // Expires together with this object. The completion tests it before boolValue() and
    // moveToFront(), so a late outcome skips the reordering but still reaches done.
    std::weak_ptr<char> alive = alive_;
    service->share(item, configuration_ ? *configuration_ : none,
                   [this, alive, kind, serviceId, done](const ShareOutcome& outcome) {
                       if (outcome.shared && alive.lock() && boolValue("autoOrderFavoriteSharers", true))
                           moveToFront(kind, serviceId);
                       done(outcome);
                   });
}

}  // namespace vl
