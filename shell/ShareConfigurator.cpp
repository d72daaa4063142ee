/*
 * Answers sharing questions by key from one fixed table, whose rows hold a constant, name a
 * setting, or hold neither. The table is built on first use, and two things are derived from it
 * once each: a map for lookup and the list of key names. A lookup goes through the map to the row
 * and asks Settings only if that row names a setting. A new key therefore needs just a new row.
 */
#include "shell/ShareConfigurator.h"

#include <map>

#include "platform/base/Settings.h"

namespace vl {

namespace {

using Strings = std::vector<std::string>;

// A key answers a constant, the string of a setting, or none.
struct Entry {
    const char* key;
    std::optional<ShareValue> constant;
    // When set, it is tested before constant and decides the answer.
    const char* setting = nullptr;
};

Entry fromSetting(const char* key, const char* setting) { return {key, std::nullopt, setting}; }
Entry none(const char* key) { return {key, std::nullopt, nullptr}; }

// The vector must not change once filled: byKey keeps pointers to its rows, and growth could move
// them.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"appName", std::string("Vistelune")},
        fromSetting("appURL", "makerURL"),
        fromSetting("vkontakteAppId", "vkontakteAppId"),
        fromSetting("facebookAppId", "facebookAppId"),
        {"facebookLocalAppId", std::string()},
        {"facebookListOfPermissions", Strings{"publish_stream"}},
        {"readItLaterKey", std::string()},
        {"diigoKey", std::string()},
        {"forcePreIOS5TwitterAccess", false},
        fromSetting("twitterConsumerKey", "twitterConsumerKey"),
        fromSetting("twitterSecret", "twitterSecret"),
        fromSetting("twitterCallbackUrl", "makerURL"),
        {"twitterUseXAuth", int64_t(0)},
        {"twitterUsername", std::string("Vistelune")},
        {"evernoteUserStoreURL", std::string()},
        {"evernoteNetStoreURLBase", std::string()},
        {"evernoteConsumerKey", std::string()},
        {"evernoteSecret", std::string()},
        fromSetting("flickrConsumerKey", "flickrConsumerKey"),
        fromSetting("flickrSecretKey", "flickrSecretKey"),
        fromSetting("flickrCallbackUrl", "flickrCallbackUrl"),
        {"bitLyLogin", std::string()},
        {"bitLyKey", std::string()},
        {"linkedInConsumerKey", std::string()},
        {"linkedInSecret", std::string()},
        {"linkedInCallbackUrl", std::string()},
        {"readabilityConsumerKey", std::string()},
        {"readabilitySecret", std::string()},
        {"readabilityUseXAuth", int64_t(1)},
        {"foursquareV2ClientId", std::string()},
        {"foursquareV2RedirectURI", std::string()},
        {"barStyle", std::string("UIBarStyleDefault")},
        none("barTintForView"),
        none("formFontColor"),
        none("formBackgroundColor"),
        {"modalPresentationStyle", std::string("UIModalPresentationFormSheet")},
        {"modalTransitionStyle", std::string("UIModalTransitionStyleCoverVertical")},
        {"shareMenuAlphabeticalOrder", int64_t(0)},
        {"sharersPlistName", std::string("Sharers.plist")},
        {"showActionSheetMoreButton", true},
        {"defaultFavoriteURLSharers", Strings{"twitter", "facebook", "readitlater"}},
        {"defaultFavoriteImageSharers", Strings{"photoalbum", "mail", "flickr", "facebook", "twitter", "tumblr"}},
        {"defaultFavoriteTextSharers", Strings{"mail", "twitter", "facebook"}},
        {"defaultFavoriteFileSharers", Strings{"mail", "evernote"}},
        {"autoOrderFavoriteSharers", true},
        {"usePlaceholders", false},
        {"maxFavCount", int64_t(10)},
        {"favsPrefixKey", std::string("vistelune.favorites.")},
        {"authPrefix", std::string("vistelune.signin.")},
        {"allowOffline", true},
        {"allowAutoShare", true},
        {"printOutputType", int64_t(1)},
        none("mailBody"),
        {"isMailHTML", int64_t(1)},
        none("mailToRecipients"),
        {"mailJPGQuality", 1.0},
        {"sharedWithSignature", int64_t(1)},
        none("facebookURLSharePictureURI"),
        none("facebookURLShareDescription"),
    };
    return table;
}

const std::map<std::string, const Entry*>& byKey() {
    static const std::map<std::string, const Entry*> index = [] {
        std::map<std::string, const Entry*> m;
        // The loop variable is a reference so that the stored address is the table row's, not that
        // of a copy gone after the pass. If a key were listed twice, the later row would win here.
        for (const Entry& e : entries()) m[e.key] = &e;
        return m;
    }();
    return index;
}

}  // namespace

// For example, "appURL" finds a row naming "makerURL" and gives that setting's string, while
// "maxFavCount" gives its constant 10. "mailBody" has a row with neither, so it gives nullopt just
// as an unknown key does.
std::optional<ShareValue> ShareConfigurator::valueForKey(const std::string& key, const View*) const {
    auto it = byKey().find(key);
    if (it == byKey().end()) return std::nullopt;
    const Entry& e = *it->second;
    // Asked at each call, not when the table is built. Such a key gives a value even if the string
    // is empty, so a caller must check the string too.
    if (e.setting) return ShareValue(Settings::string(e.setting));
    return e.constant;
}

const std::vector<std::string>& ShareConfigurator::keys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // Walks the table because the map would give the names sorted.
        for (const Entry& e : entries()) v.emplace_back(e.key);
        return v;
    }();
    return names;
}

}  // namespace vl
