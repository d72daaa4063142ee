/*
 * Runs the sharing service against a throwaway home folder, with shell scripts in place of the
 * mail and print tools. A share starts in share(), may go on in a worker thread, and reports its
 * outcome through the main run loop, so a test has to wait for the workers and then run the loop
 * before it can look at the result. Tests then check the outcome, the files left on disk and the
 * order of favourites, which the service keeps in UserDefaults.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/base/UserDefaults.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/services/ShareServices.h"
#include "platform/services/SharingService.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {

// Configuration backed by a plain map. The service shares this object with the test, so a value
// set after SetUp(), such as maxFavCount, still takes effect.
class TestConfiguration : public ShareConfiguration {
public:
    std::map<std::string, ShareValue> values;
    std::optional<ShareValue> valueForKey(const std::string& key, const View*) const override {
        auto it = values.find(key);
        // A missing key must give nullopt, not an empty value, so that the service can fall back
        // on its own default.
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// Builds an opaque 64 by 48 gradient: red grows by 4 for each column (0 to 252) and green by 5 for
// each row (0 to 235). Pixel 65, for example, is column 1 of row 1 and gets red 4, green 5. Such
// smooth colour loses little in JPEG, which the album test relies on for its narrow tolerance.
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
        // The folder name depends on the process id alone, so tests of one process share it and
        // each must clear what an earlier one left.
        fs::remove_all(home);
        fs::create_directories(home / "bin");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (home / "Pictures").c_str(), 1);
        // PATH is replaced, not extended; otherwise a mail client or printer command of the host
        // could be found and really started.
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

    // A stand-in for an external tool: adds its arguments to a file, takes its time, exits with the given code.
    void installTool(const std::string& name, int exitCode, double seconds = 0) {
        fs::path tool = home / "bin" / name;
        // The script names /bin/sh and /bin/sleep in full because PATH holds only the test's own
        // bin folder, while echo is built into the shell. Arguments are appended, so a tool run
        // twice leaves two lines. They are written before the sleep and so can be read even when
        // the tool then fails.
        std::string script = "#!/bin/sh\necho \"$@\" >> \"" + (home / (name + ".args")).string() + "\"\n/bin/sleep " +
                             std::to_string(seconds) + "\nexit " + std::to_string(exitCode) + "\n";
        // Opening with "w" replaces an earlier script of the same name, which lets a test turn a
        // working tool into a failing one. The recorded arguments are in another file and stay.
        FILE* f = fopen(tool.c_str(), "w");
        fputs(script.c_str(), f);
        fclose(f);
        // Without the execute permission the tool could not be started.
        fs::permissions(tool, fs::perms::owner_all);
    }

    ShareItem item() { return {ShareItemKind::Image, picture(), "Image", "Vistelune"}; }

    // The outcome, once the run loop has delivered it.
    ShareOutcome shareAndWait(const std::string& serviceId) {
        // Stays empty until the callback has run, which tells "no outcome yet" apart from a share
        // that failed.
        std::optional<ShareOutcome> outcome;
        service->share(item(), serviceId, [&outcome](const ShareOutcome& o) { outcome = o; });
        // Waiting for the workers is not enough: the callback runs on this thread, inside
        // runPending(). The rounds are bounded so that a lost outcome ends in a message of its own
        // instead of a hang.
        for (int round = 0; round < 100 && !outcome; ++round) {
            WorkerThread::waitForAll(1);
            RunLoop::main().runPending();
        }
        return outcome.value_or(ShareOutcome{false, "", "no outcome arrived"});
    }
    std::string toolArguments(const std::string& name) {
        std::string args;
        paths::readFile((home / (name + ".args")).string(), args);
        return args;
    }

    fs::path home;
    std::shared_ptr<TestConfiguration> config;
    std::unique_ptr<UserDefaults> defaults;
    // Declared after defaults and so destroyed before it, as the service is built on *defaults.
    std::unique_ptr<SharingService> service;
};

}  // namespace

TEST_F(SharingServiceTest, SheetOffersTheImageFavouritesInOrderThenMoreAndCancel) {
    EXPECT_EQ(service->sheetButtonTitles(ShareItemKind::Image),
              (std::vector<std::string>{"Save to Photo Album", "Mail", "Flickr", "Facebook", "Twitter", "Tumblr",
                                        "More...", "Cancel"}));
    std::vector<std::string> all;
    // The full list has an order of its own, apart from the favourites: Copy and Print come in,
    // and Facebook stands before Flickr.
    for (auto* s : service->allServices(ShareItemKind::Image)) all.push_back(s->title());
    EXPECT_EQ(all, (std::vector<std::string>{"Save to Photo Album", "Mail", "Copy", "Print", "Facebook", "Twitter",
                                             "Flickr", "Tumblr"}));
}

TEST_F(SharingServiceTest, UsedServiceMovesToTheFrontAndIsRemembered) {
    ShareOutcome outcome = shareAndWait("tumblr");
    EXPECT_TRUE(outcome.shared);
    EXPECT_NE(outcome.message.find("queue"), std::string::npos);

    // A second UserDefaults on the same file sees only what reached the disk, so this proves the
    // new order was saved and not just kept in memory.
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
    // Six favourites are configured. Tumblr moves to the front and the list is cut to three, so
    // photoalbum and mail stay while flickr, facebook and twitter drop out.
    config->values["maxFavCount"] = int64_t(3);
    shareAndWait("copy");  // no clipboard tool: not shared, not reordered
    shareAndWait("tumblr");
    EXPECT_EQ(service->favorites(ShareItemKind::Image), (std::vector<std::string>{"tumblr", "photoalbum", "mail"}));
}

TEST_F(SharingServiceTest, KeysTheConfigurationLacksGiveNoValueAndDefaultsApply) {
    EXPECT_FALSE(service->valueForKey("noSuchKey"));
    // This service never gets a configuration, so it has no favourites and the sheet is left with
    // its two fixed buttons.
    SharingService bare(*defaults, makeShareServices());
    EXPECT_FALSE(bare.valueForKey("appName"));
    EXPECT_EQ(bare.sheetButtonTitles(ShareItemKind::Image), (std::vector<std::string>{"More...", "Cancel"}));
}

TEST_F(SharingServiceTest, SaveToAlbumWritesAJpegOfThePictureAndNeverOverwrites) {
    ASSERT_TRUE(shareAndWait("photoalbum").shared);
    ASSERT_TRUE(shareAndWait("photoalbum").shared);
    std::vector<fs::path> saved;
    // A directory is listed in no fixed order, so saved[0] may be either share; both hold the same
    // picture.
    for (auto& e : fs::directory_iterator(home / "Pictures/Vistelune")) saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 2u);
    ImagePtr back = ImageDecoder::decodeFile(saved[0].string());
    ASSERT_TRUE(back);
    ImagePtr original = picture();
    ASSERT_EQ(back->pixelWidth(), 64);
    int worst = 0;
    // Finds the largest difference in any single byte, alpha included. JPEG is lossy, so a few
    // steps are allowed instead of asking for equality.
    for (size_t i = 0; i < back->pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(back->pixels()[i]) - int(original->pixels()[i])));
    EXPECT_LE(worst, 4);
}

TEST_F(SharingServiceTest, ServicesThatCannotWorkHereSaySoAndLoseNothing) {
    // The bin folder is empty here, so none of the three finds a tool to call.
    for (const char* id : {"mail", "copy", "print"}) {
        ShareOutcome outcome = shareAndWait(id);
        EXPECT_FALSE(outcome.shared) << id;
        EXPECT_FALSE(outcome.message.empty()) << id;
    }
    EXPECT_EQ(service->favorites(ShareItemKind::Image).front(), "photoalbum");
}

TEST_F(SharingServiceTest, MailAndPrintHandThePictureToTheirToolsAsArguments) {
    installTool("xdg-email", 0);
    installTool("lp", 0);
    EXPECT_TRUE(shareAndWait("mail").shared);
    EXPECT_TRUE(shareAndWait("print").shared);
    EXPECT_NE(toolArguments("xdg-email").find("--attach"), std::string::npos);
    EXPECT_NE(toolArguments("lp").find("Print.jpg"), std::string::npos);

    // Replaces lp with one that exits with 1: the exit code decides the outcome, not the mere
    // presence of the tool.
    installTool("lp", 1);
    EXPECT_FALSE(shareAndWait("print").shared);
}

TEST_F(SharingServiceTest, NetworkServiceRefusesWhenOfflineSharingIsOff) {
    config->values["allowOffline"] = false;
    ShareOutcome outcome = shareAndWait("facebook");
    EXPECT_FALSE(outcome.shared);
    // The first queued share of a service goes to a folder named 1, so its absence shows that
    // nothing was queued.
    EXPECT_FALSE(fs::exists(home / "data/vistelune/ShareQueue/facebook/1"));
}

TEST_F(SharingServiceTest, ASlowToolHoldsNothingAndItsOutcomeComesWhenItEnds) {
    installTool("xdg-email", 1, 1.5);  // a mail client that takes its time, then fails
    std::optional<ShareOutcome> outcome;
    bool loopRan = false;
    const auto start = std::chrono::steady_clock::now();
    service->share(item(), "mail", [&outcome](const ShareOutcome& o) { outcome = o; });
    // The limit lies below the tool's 1.5 seconds, so a share() that waited for the tool would
    // exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "the share waited";
    RunLoop::main().post([&loopRan] { loopRan = true; });
    RunLoop::main().runPending();
    EXPECT_TRUE(loopRan) << "the run loop goes on while the tool runs";
    EXPECT_FALSE(outcome) << "no outcome before the tool has ended";

    // The worker ends with the tool, but the outcome still needs the runPending() that follows to
    // reach the callback.
    ASSERT_TRUE(WorkerThread::waitForAll(10));
    RunLoop::main().runPending();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->shared);
    EXPECT_EQ(outcome->message, "The mail client could not be opened.");
    EXPECT_EQ(service->favorites(ShareItemKind::Image).front(), "photoalbum") << "a failed share is not a favourite";
}

TEST_F(SharingServiceTest, EachHandedFileHasItsOwnNameAndGoesAfterADay) {
    installTool("xdg-email", 0);
    const fs::path outgoing = home / "data/vistelune/Outgoing";
    fs::create_directories(outgoing / "yesterday");
    fs::create_directories(outgoing / "today");
    const auto now = fs::file_time_type::clock::now();
    // 25 and 23 hours lie on either side of the one-day limit, and the shares below set off the
    // clean-up. The times are set once both folders exist, since creating them stamps them with
    // the present.
    fs::last_write_time(outgoing / "yesterday", now - std::chrono::hours(25));
    fs::last_write_time(outgoing / "today", now - std::chrono::hours(23));

    ASSERT_TRUE(shareAndWait("mail").shared);
    ASSERT_TRUE(shareAndWait("mail").shared);
    std::vector<std::string> attachments;
    std::istringstream lines(toolArguments("xdg-email"));
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("--attach ");
        ASSERT_NE(at, std::string::npos) << line;
        // Nine is the length of "--attach ". The rest of the line is taken as the path, which
        // holds because the file is the last argument.
        attachments.push_back(line.substr(at + 9));
    }
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_NE(attachments[0], attachments[1]) << "the second share overwrote the first one's file";
    for (const auto& a : attachments) {
        // Both shares have the same title and so the same file name; the paths can differ only in
        // their folder.
        EXPECT_EQ(fs::path(a).filename(), "Image.jpg");
        EXPECT_TRUE(ImageDecoder::decodeFile(a)) << a;
    }
    EXPECT_FALSE(fs::exists(outgoing / "yesterday"));
    EXPECT_TRUE(fs::exists(outgoing / "today"));
}
