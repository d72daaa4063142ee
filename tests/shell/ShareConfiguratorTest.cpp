/*
 * Checks the answers ShareConfigurator gives to its string keys, first with settings written by
 * the test and then with the bundle's own. The fixture gives each test an empty config folder, and
 * settings() writes a settings.json there and reloads the process-wide Settings before valueForKey
 * is asked. The configurator is built with the fixture, before SetUp runs, so the expected values
 * hold only if it looks at Settings when asked and not when constructed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Settings.h"
#include "platform/ui/View.h"
#include "shell/ShareConfigurator.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

using Strings = std::vector<std::string>;
// An optional without a value, which serves both as an entry in the table and as the expected side
// of comparisons.
const std::optional<ShareValue> None;

// The configuration's settings come from a config-folder settings.json over the bundle's.
class ShareConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process share the path, so it is emptied first.
        config = fs::temp_directory_path() / ("vl-shareconf-" + std::to_string(::getpid()));
        fs::remove_all(config);
        // An ofstream creates no folders, so without this one settings() would write nothing and
        // report nothing.
        fs::create_directories(config / "vistelune");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // Must follow setenv, so that values loaded under an earlier environment don't reach this
        // test.
        Settings::reload();
    }
    // The folder goes before the reload, so the reload can't pick this test's values up again.
    void TearDown() override {
        fs::remove_all(config);
        Settings::reload();
    }
    void settings(const std::string& json) {
        // The unnamed stream closes at the end of the statement, so the whole text is on disk
        // before the reload reads it.
        std::ofstream(config / "vistelune" / "settings.json") << json;
        Settings::reload();
    }
    fs::path config;
    ShareConfigurator configurator;
};

TEST_F(ShareConfiguratorTest, EveryKeyAnswersItsValue) {
    settings(R"({"makerURL": "https://maker.test", "vkontakteAppId": "1234567", "facebookAppId": "123456789012345",
                 "twitterConsumerKey": "tk", "twitterSecret": "ts", "flickrConsumerKey": "fk",
                 "flickrSecretKey": "fs", "flickrCallbackUrl": "vlflickr://cb"})");
    // A vector and not a map, because the order of the rows is compared with keys() at the end.
    // The C++ type of each value matters too: variants are equal only if they hold the same
    // alternative, so int64_t(0) doesn't match false. The one makerURL setting shows up under two
    // keys, appURL and twitterCallbackUrl.
    const std::vector<std::pair<std::string, std::optional<ShareValue>>> expected = {
        {"appName", std::string("Vistelune")},
        {"appURL", std::string("https://maker.test")},
        {"vkontakteAppId", std::string("1234567")},
        {"facebookAppId", std::string("123456789012345")},
        {"facebookLocalAppId", std::string()},
        {"facebookListOfPermissions", Strings{"publish_stream"}},
        {"readItLaterKey", std::string()},
        {"diigoKey", std::string()},
        {"forcePreIOS5TwitterAccess", false},
        {"twitterConsumerKey", std::string("tk")},
        {"twitterSecret", std::string("ts")},
        {"twitterCallbackUrl", std::string("https://maker.test")},
        {"twitterUseXAuth", int64_t(0)},
        {"twitterUsername", std::string("Vistelune")},
        {"evernoteUserStoreURL", std::string()},
        {"evernoteNetStoreURLBase", std::string()},
        {"evernoteConsumerKey", std::string()},
        {"evernoteSecret", std::string()},
        {"flickrConsumerKey", std::string("fk")},
        {"flickrSecretKey", std::string("fs")},
        {"flickrCallbackUrl", std::string("vlflickr://cb")},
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
        {"barTintForView", None},
        {"formFontColor", None},
        {"formBackgroundColor", None},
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
        {"mailBody", None},
        {"isMailHTML", int64_t(1)},
        {"mailToRecipients", None},
        {"mailJPGQuality", 1.0},
        {"sharedWithSignature", int64_t(1)},
        {"facebookURLSharePictureURI", None},
        {"facebookURLShareDescription", None},
    };
    // Guards the table itself: a row lost in an edit is reported here by count, before the
    // comparisons.
    ASSERT_EQ(expected.size(), 59u);
    Strings names;
    for (const auto& [key, value] : expected) {
        names.push_back(key);
        EXPECT_EQ(configurator.valueForKey(key), value) << key;
        EXPECT_EQ(configurator.valueForKey(key), configurator.valueForKey(key)) << key;  // the same on every call
    }
    EXPECT_EQ(ShareConfigurator::keys(), names);  // all 59, in the class's order
}

TEST_F(ShareConfiguratorTest, KeyItLacksAndBarTintGiveNone) {
    // Keys match exactly: a different case, a trailing colon or a trailing space is enough to
    // miss.
    for (const char* key : {"noSuchKey", "", "appname", "barTintForView:", "facebookAppId "})
        EXPECT_EQ(configurator.valueForKey(key), None) << key;
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    EXPECT_EQ(configurator.valueForKey("barTintForView", view.get()), None);
    EXPECT_EQ(configurator.valueForKey("barTintForView", nullptr), None);
    // Other keys ignore the view.
    EXPECT_EQ(configurator.valueForKey("appName", view.get()), ShareValue(std::string("Vistelune")));
}

// As shipped, OAuth keys and secrets are empty, and the identifiers have the forms the services expect.
TEST_F(ShareConfiguratorTest, BundleSettingsLeaveSecretsEmpty) {
    // Nothing calls settings() in this test, so the config folder holds no settings.json and the
    // bundle's values show through.
    for (const char* key : {"twitterConsumerKey", "twitterSecret", "flickrConsumerKey", "flickrSecretKey"})
        EXPECT_EQ(configurator.valueForKey(key), ShareValue(std::string())) << key;
    // A failed ASSERT inside the lambda leaves only the lambda, so the checks after the call still
    // run.
    auto digits = [&](const char* key, size_t n) {
        auto v = configurator.valueForKey(key);
        // Tested before std::get, which throws when the variant holds another type.
        ASSERT_TRUE(v && std::holds_alternative<std::string>(*v)) << key;
        const std::string& s = std::get<std::string>(*v);
        EXPECT_EQ(s.size(), n) << key;
        EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << key;
    };
    digits("facebookAppId", 15);
    digits("vkontakteAppId", 7);
    auto url = configurator.valueForKey("appURL");
    ASSERT_TRUE(url && std::holds_alternative<std::string>(*url));
    EXPECT_EQ(std::get<std::string>(*url).rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace vl
