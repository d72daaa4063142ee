#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Bundle, FindsResourcesOneFolderDownAndRefusesEscapes) {
    EXPECT_FALSE(Bundle::pathForResource("settings", "json").empty());
    EXPECT_TRUE(Bundle::pathForResource("no-such-resource", "png").empty());
    EXPECT_TRUE(Bundle::pathForResource("../CMakeCache", "txt").empty());
    EXPECT_TRUE(Bundle::pathForResource("/etc/hostname", "").empty());
    EXPECT_FALSE(Settings::string("shaderPassphrase").empty());
}
