#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/services/ShareServices.h"
#include "platform/services/SharingService.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {

class TestConfiguration : public ShareConfiguration {
public:
    std::map<std::string, ShareValue> values;
    std::optional<ShareValue> valueForKey(const std::string& key, const View*) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

ImagePtr picture() {
    std::vector<uint8_t> px(64 * 48 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = uint8_t(i / 4 % 64 * 4);
        px[i + 1] = uint8_t(i / 4 / 64 * 5);
        px[i + 2] = 90;
        px[i + 3] = 255;
    }
    return Image::create(64, 48, std::move(px));
}

// Every test runs in a home of its own, with a PATH that holds only the tools it puts there.
class SharingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("vl-share-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "bin");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (home / "Pictures").c_str(), 1);
        setenv("PATH", (home / "bin").c_str(), 1);
        config = std::make_shared<TestConfiguration>();
        config->values["defaultFavoriteImageSharers"] =
            std::vector<std::string>{"photoalbum", "mail", "flickr", "facebook", "twitter", "tumblr"};
        config->values["favsPrefixKey"] = std::string("testFavs");
        defaults = std::make_unique<UserDefaults>((home / "defaults.json").string());
        service = std::make_unique<SharingService>(*defaults, makeShareServices());
        service->setConfiguration(config);
    }
    void TearDown() override { fs::remove_all(home); }

    // A stand-in for an external tool: records its arguments, exits with the given code.
    void installTool(const std::string& name, int exitCode) {
        fs::path tool = home / "bin" / name;
        std::string script = "#!/bin/sh\necho \"$@\" > \"" + (home / (name + ".args")).string() + "\"\nexit " +
                             std::to_string(exitCode) + "\n";
        FILE* f = fopen(tool.c_str(), "w");
        fputs(script.c_str(), f);
        fclose(f);
        fs::permissions(tool, fs::perms::owner_all);
    }

    ShareItem item() { return {ShareItemKind::Image, picture(), "Image", "Vistelune"}; }

    fs::path home;
    std::shared_ptr<TestConfiguration> config;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SharingService> service;
};

}  // namespace

TEST_F(SharingServiceTest, SheetOffersTheImageFavouritesInOrderThenMoreAndCancel) {
    EXPECT_EQ(service->sheetButtonTitles(ShareItemKind::Image),
              (std::vector<std::string>{"Save to Photo Album", "Mail", "Flickr", "Facebook", "Twitter", "Tumblr",
                                        "More...", "Cancel"}));
    std::vector<std::string> all;
    for (auto* s : service->allServices(ShareItemKind::Image)) all.push_back(s->title());
    EXPECT_EQ(all, (std::vector<std::string>{"Save to Photo Album", "Mail", "Copy", "Print", "Facebook", "Twitter",
                                             "Flickr", "Tumblr"}));
}

TEST_F(SharingServiceTest, UsedServiceMovesToTheFrontAndIsRemembered) {
    ShareOutcome outcome = service->share(item(), "tumblr");
    EXPECT_TRUE(outcome.shared);
    EXPECT_NE(outcome.message.find("queue"), std::string::npos);

    UserDefaults reread((home / "defaults.json").string());
    SharingService again(reread, makeShareServices());
    again.setConfiguration(config);
    EXPECT_EQ(again.favorites(ShareItemKind::Image).front(), "tumblr");
    EXPECT_EQ(again.sheetButtonTitles(ShareItemKind::Image).front(), "Tumblr");

    // The queued share holds the picture and its item.
    fs::path queued = home / "data/vistelune/ShareQueue/tumblr/1";
    EXPECT_TRUE(fs::exists(queued / "item.json"));
    EXPECT_TRUE(ImageDecoder::decodeFile((queued / "image.jpg").string()));
}

TEST_F(SharingServiceTest, FavouritesKeepAtMostTheConfiguredCount) {
    config->values["maxFavCount"] = int64_t(3);
    service->share(item(), "copy");  // no clipboard tool: not shared, not reordered
    service->share(item(), "tumblr");
    EXPECT_EQ(service->favorites(ShareItemKind::Image), (std::vector<std::string>{"tumblr", "photoalbum", "mail"}));
}

TEST_F(SharingServiceTest, KeysTheConfigurationLacksGiveNoValueAndDefaultsApply) {
    EXPECT_FALSE(service->valueForKey("noSuchKey"));
    SharingService bare(*defaults, makeShareServices());
    EXPECT_FALSE(bare.valueForKey("appName"));
    EXPECT_EQ(bare.sheetButtonTitles(ShareItemKind::Image), (std::vector<std::string>{"More...", "Cancel"}));
}

TEST_F(SharingServiceTest, SaveToAlbumWritesAJpegOfThePictureAndNeverOverwrites) {
    ASSERT_TRUE(service->share(item(), "photoalbum").shared);
    ASSERT_TRUE(service->share(item(), "photoalbum").shared);
    std::vector<fs::path> saved;
    for (auto& e : fs::directory_iterator(home / "Pictures/Vistelune")) saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 2u);
    ImagePtr back = ImageDecoder::decodeFile(saved[0].string());
    ASSERT_TRUE(back);
    ImagePtr original = picture();
    ASSERT_EQ(back->pixelWidth(), 64);
    int worst = 0;
    for (size_t i = 0; i < back->pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(back->pixels()[i]) - int(original->pixels()[i])));
    EXPECT_LE(worst, 4);
}

TEST_F(SharingServiceTest, ServicesThatCannotWorkHereSaySoAndLoseNothing) {
    for (const char* id : {"mail", "copy", "print"}) {
        ShareOutcome outcome = service->share(item(), id);
        EXPECT_FALSE(outcome.shared) << id;
        EXPECT_FALSE(outcome.message.empty()) << id;
    }
    EXPECT_EQ(service->favorites(ShareItemKind::Image).front(), "photoalbum");
}

TEST_F(SharingServiceTest, MailAndPrintHandThePictureToTheirToolsAsArguments) {
    installTool("xdg-email", 0);
    installTool("lp", 0);
    EXPECT_TRUE(service->share(item(), "mail").shared);
    EXPECT_TRUE(service->share(item(), "print").shared);
    std::string mailArgs, printArgs;
    ASSERT_TRUE(paths::readFile((home / "xdg-email.args").string(), mailArgs));
    ASSERT_TRUE(paths::readFile((home / "lp.args").string(), printArgs));
    EXPECT_NE(mailArgs.find("--attach"), std::string::npos);
    EXPECT_NE(printArgs.find("Print.jpg"), std::string::npos);

    installTool("lp", 1);
    EXPECT_FALSE(service->share(item(), "print").shared);
}

TEST_F(SharingServiceTest, NetworkServiceRefusesWhenOfflineSharingIsOff) {
    config->values["allowOffline"] = false;
    ShareOutcome outcome = service->share(item(), "facebook");
    EXPECT_FALSE(outcome.shared);
    EXPECT_FALSE(fs::exists(home / "data/vistelune/ShareQueue/facebook/1"));
}
