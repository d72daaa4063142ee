/*
 * Checks how UserDefaults keeps typed values in a JSON file, and what it does when that file is
 * damaged, unreadable or a symbolic link. Each test that touches files works in a temporary
 * folder. Inner scopes matter here: leaving one runs the destructor, which writes pending changes,
 * and only then does the test look at the disk or open the file again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "LogCapture.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {
// Clears the folder before creating it, since an interrupted run with the same process id could
// have left files behind.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("vl-defaults-" + std::to_string(::getpid()));
    TempDir() { fs::remove_all(path); fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};
}  // namespace

TEST(BaseUserDefaults, ValuesSurviveSynchronizeAndReload) {
    TempDir dir;
    // The "sub" folder does not exist yet, so synchronize has to create it as well as the file.
    std::string file = (dir.path / "sub" / "defaults.json").string();
    {
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.contains("showHelp"));
        EXPECT_TRUE(defaults.boolForKey("showHelp", true));
        defaults.setBool("showHelp", false);
        defaults.setInteger("launches", 12);
        defaults.setDouble("ratio", 0.25);
        defaults.setString("name", "Vistelune");
        defaults.setStringArray("favourites", {"Mail", "Print"});
        defaults.setString("gone", "soon");
        defaults.remove("gone");
        EXPECT_FALSE(fs::exists(file));  // nothing written before synchronize
        ASSERT_TRUE(defaults.synchronize());
        EXPECT_TRUE(fs::exists(file));
        defaults.setInteger("launches", 13);  // written by the destructor
    }
    // Reading 13 here rather than the synchronized 12 proves the destructor's write.
    UserDefaults again(file);
    EXPECT_EQ(again.boolean("showHelp"), false);
    EXPECT_EQ(again.integerForKey("launches"), 13);
    EXPECT_EQ(again.doubleForKey("launches"), 13.0);  // an integer reads as a number as well
    EXPECT_EQ(again.doubleForKey("ratio"), 0.25);
    EXPECT_EQ(again.stringForKey("name"), "Vistelune");
    EXPECT_EQ(again.stringArray("favourites"), (std::vector<std::string>{"Mail", "Print"}));
    EXPECT_FALSE(again.contains("gone"));
    // A value of another type answers nothing rather than a wrong value.
    EXPECT_FALSE(again.integer("name"));
    EXPECT_FALSE(again.boolean("launches"));
    EXPECT_FALSE(again.stringArray("name"));
    // The stored name is a string, so the integer lookup falls back to the given 7 as if the key
    // were absent.
    EXPECT_EQ(again.integerForKey("name", 7), 7);
}

TEST(BaseUserDefaults, CorruptFileIsLoggedKeptAsideAndReadAsEmpty) {
    TempDir dir;
    // Three kinds of damage: JSON cut short, valid JSON that is an array and not an object, and
    // control bytes. The explicit length 2 fixes how many bytes the last string takes.
    for (std::string bad : {std::string("{\"showHelp\": tru"), std::string("[1, 2]"), std::string("\x01\x02", 2)}) {
        std::string file = (dir.path / "defaults.json").string();
        ASSERT_TRUE(paths::writeFileAtomically(file, bad));
        test::LogCapture log;
        UserDefaults defaults(file);
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        EXPECT_NE(log.lines[0].find(file), std::string::npos);
        EXPECT_FALSE(defaults.contains("showHelp"));
        std::string kept;
        // The copy from the turn before is still there, so from the second turn on this also shows
        // that a newer damaged file replaces it.
        ASSERT_TRUE(paths::readFile(file + ".corrupt", kept));
        EXPECT_EQ(kept, bad);
        defaults.setBool("showHelp", true);
        ASSERT_TRUE(defaults.synchronize());
        EXPECT_TRUE(UserDefaults(file).boolForKey("showHelp"));
        fs::remove(file);
    }
}

TEST(BaseUserDefaults, AFileThatCannotBeReadIsNeverWrittenOver) {
    TempDir dir;
    // A folder where the file should be cannot be read as defaults (root reads any mode, so no chmod here).
    const fs::path file = dir.path / "defaults.json";
    fs::create_directories(file / "keep");
    test::LogCapture log;
    {
        UserDefaults defaults(file.string());
        defaults.setBool("showHelp", false);
        // The pending change makes synchronize try to write and fail; the destructor then runs
        // with the change still unsaved, before the folder is checked.
        EXPECT_FALSE(defaults.synchronize());
    }
    EXPECT_TRUE(fs::is_directory(file / "keep"));
    EXPECT_FALSE(log.lines.empty());
}

TEST(BaseUserDefaults, ALinkedFileIsWrittenWhereTheLinkPoints) {
    TempDir dir;
    const fs::path kept = dir.path / "dotfiles" / "vistelune.json", link = dir.path / "config" / "defaults.json";
    fs::create_directories(kept.parent_path());
    fs::create_directories(link.parent_path());
    ASSERT_TRUE(paths::writeFileAtomically(kept.string(), std::string(R"({"launches": 1})")));
    fs::create_symlink(kept, link);
    {
        UserDefaults defaults(link.string());
        EXPECT_EQ(defaults.integerForKey("launches"), 1);
        defaults.setInteger("launches", 2);
        ASSERT_TRUE(defaults.synchronize());
    }
    EXPECT_TRUE(fs::is_symlink(link)) << "the link is not replaced by a file";
    // Reading 2 through the real path shows the new value reached the target; the next line shows
    // the link still leads to it.
    EXPECT_EQ(UserDefaults(kept.string()).integerForKey("launches"), 2);
    EXPECT_EQ(UserDefaults(link.string()).integerForKey("launches"), 2);
}

TEST(BaseUserDefaults, StandardLivesInTheConfigFolder) {
    EXPECT_EQ(UserDefaults::standard().path(), paths::configDir() + "/defaults.json");
}
