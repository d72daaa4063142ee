#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/base/Bundle.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"

namespace fs = std::filesystem;
using namespace vl;

TEST(Paths, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    fs::path dir = fs::temp_directory_path() / "vl-paths-test";
    fs::remove_all(dir);
    std::string target = (dir / "sub" / "file").string();
    ASSERT_TRUE(paths::writeFileAtomically(target, std::string("old")));
    ASSERT_TRUE(paths::writeFileAtomically(target, std::string("new contents")));
    std::string read;
    ASSERT_TRUE(paths::readFile(target, read));
    EXPECT_EQ(read, "new contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(Paths, AtomicWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::path dir = fs::temp_directory_path() / "vl-paths-links";
    fs::remove_all(dir);
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "config");
    const fs::path file = dir / "real" / "defaults.json";
    ASSERT_TRUE(paths::writeFileAtomically(file.string(), std::string("old")));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("../real/defaults.json", dir / "config" / "defaults.json");  // relative to its folder
    fs::create_symlink(dir / "config" / "defaults.json", dir / "chain");           // a link to the link
    fs::create_symlink(dir / "real" / "new.json", dir / "dangling");

    for (const char* link : {"config/defaults.json", "chain"}) {
        std::string error;
        ASSERT_TRUE(paths::writeFileAtomically((dir / link).string(), std::string(link), &error)) << error;
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
        std::string read;
        ASSERT_TRUE(paths::readFile(file.string(), read));
        EXPECT_EQ(read, link);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_TRUE(paths::writeFileAtomically((dir / "dangling").string(), std::string("made")));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_TRUE(fs::is_regular_file(dir / "real" / "new.json")) << "the file the link names is made";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2) << "no temporaries";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "config"), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(Paths, AtomicWriteRefusesWhatIsNotARegularFileAndSaysWhy) {
    fs::path dir = fs::temp_directory_path() / "vl-paths-special";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "device");
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"folder", "not a regular file"}, {"pipe", "not a regular file"},
                 {"device", "not a regular file"}, {"loop-a", "symbolic links"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(paths::writeFileAtomically((dir / c.name).string(), std::string("x"), &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5) << "no temporaries";
    fs::remove_all(dir);
}

TEST(Bundle, FindsResourcesOneFolderDownAndRefusesEscapes) {
    EXPECT_FALSE(Bundle::pathForResource("settings", "json").empty());
    EXPECT_TRUE(Bundle::pathForResource("no-such-resource", "png").empty());
    EXPECT_TRUE(Bundle::pathForResource("../CMakeCache", "txt").empty());
    EXPECT_TRUE(Bundle::pathForResource("/etc/hostname", "").empty());
    EXPECT_FALSE(Settings::string("shaderPassphrase").empty());
}
