// The preset lists: names in order, lengths, first and last rows, the runs and the out-of-order rows, the
// blend names, and that every thumbnail is a bundle image.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/PresetLists.h"
#include "platform/base/Bundle.h"

namespace vl {
namespace {

// Pins the preset lists to fixed tables: one gives the name, length and end files of the lists,
// the other single rows where the file numbers jump or swap. Positions matter as much as contents,
// because for most lists a touched row reaches the effect as its row number. Adding, removing or
// moving a file therefore means changing these tables and the total as well. The remaining tests
// cover lookup by name, the blend names that stand beside the blend rows, and whether the files
// can be found in the bundle.
struct ListCase {
    const char* name;
    size_t rows;
    const char* first;
    const char* last;
};

// Every list in the order the chooser compares names.
const ListCase kLists[] = {
    {"textures", 31, "paper8.jpg", "new2.png"},  {"lomo", 10, "lomo1.jpg", "lomo10.jpg"},
    {"hatch", 8, "ha0.jpg", "ht10.jpg"},         {"tint", 17, "tint1.jpg", "tint19.jpg"},
    {"enhance", 5, "enhance1.jpg", "enhance5.jpg"}, {"pastel", 20, "pastel1.jpg", "pastel24.jpg"},
    {"high", 4, "high0.jpg", "high3.jpg"},       {"duotone", 5, "duotone1.jpg", "duotone5.jpg"},
    {"bandw", 6, "bw1.jpg", "bw6.jpg"},          {"edges", 4, "edges1.jpg", "edges4.jpg"},
    {"ht", 4, "ht1.jpg", "ht9.jpg"},             {"flat", 4, "flat1.jpg", "flat4.jpg"},
    {"deforms", 5, "de5.jpg", "de4.jpg"},        {"auto", 3, "auto1.jpg", "auto4.jpg"},
    {"rec", 5, "rec1.jpg", "rec5.jpg"},          {"waves", 4, "waves0.jpg", "waves3.jpg"},
    {"gradient", 5, "gradient1.jpg", "gradient5.jpg"}, {"glow", 5, "lightw.jpg", "light3.jpg"},
    {"blend", 25, "blend0.jpg", "blend24.jpg"},  {"paint", 2, "paint1.jpg", "paint2.jpg"},
    {"dual", 2, "dual1.jpg", "dual2.jpg"},       {"flip", 2, "flip1.jpg", "flip2.jpg"},
    {"noise", 2, "noise1.jpg", "noise2.jpg"},    {"b2b", 3, "b2b3.jpg", "b2b2.jpg"},
    {"vig", 2, "vig1.jpg", "vig2.jpg"},          {"blur", 5, "blur1.jpg", "blurx.jpg"},
    {"escher", 2, "escher1.jpg", "escher2.jpg"}, {"sketch", 2, "sketch1.jpg", "sketch2.jpg"},
    {"px", 4, "px1.jpg", "px4.jpg"},             {"sharpen", 5, "sh0.jpg", "sh4.jpg"},
    {"tiles", 4, "tile1.jpg", "tile4.jpg"},      {"colora", 30, "cc1.jpg", "cc30.jpg"},
    {"colorb", 30, "b1.jpg", "b30.jpg"},         {"sepish", 18, "sepia0.jpg", "sepia17.jpg"},
    {"glass", 29, "mv0.jpg", "r20.jpg"},         {"lines", 14, "line0.jpg", "blrec.jpg"},
    {"engrave", 3, "engrave0.jpg", "engrave2.jpg"}, {"colorc", 30, "d1.jpg", "d30.jpg"},
};

TEST(PresetChooserLists, ThirtyEightListsInOrderWithTheirLengthsAndEnds) {
    const auto& all = PresetLists::all();
    // all() and kLists are walked side by side by index, so a difference in size has to stop the
    // test before kLists[i] runs past its end.
    ASSERT_EQ(all.size(), std::size(kLists));
    size_t total = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(kLists[i].name);
        EXPECT_EQ(all[i].name, kLists[i].name);
        // The expected lengths are all above zero, so stopping here on a mismatch also keeps
        // front() and back() off an empty vector.
        ASSERT_EQ(all[i].files.size(), kLists[i].rows);
        EXPECT_EQ(all[i].files.front(), kLists[i].first);
        EXPECT_EQ(all[i].files.back(), kLists[i].last);
        EXPECT_EQ(PresetLists::filesFor(kLists[i].name), all[i].files);
        total += all[i].files.size();
    }
    // The sum of the rows column in kLists; a changed length has to be entered in both places.
    EXPECT_EQ(total, 359u);
}

TEST(PresetChooserLists, RowsOutOfNumberOrderAndRunJoins) {
    struct Row {
        const char* list;
        size_t row;
        const char* file;
    };
    // Rows count from 0. In "glass" row 4 is mv4.jpg and row 5 jumps to mv7.jpg; row 8 is mv10.jpg
    // and row 9 starts the next run at r1.jpg, which fits r20.jpg in the last row, 28.
    const Row rows[] = {
        {"textures", 5, "new1.png"}, {"textures", 20, "tera3.jpg"}, {"textures", 21, "t10.jpg"},
        {"textures", 23, "t12.jpg"}, {"textures", 24, "t6.jpg"},    {"glass", 4, "mv4.jpg"},
        {"glass", 5, "mv7.jpg"},     {"glass", 8, "mv10.jpg"},      {"glass", 9, "r1.jpg"},
        {"edges", 2, "edges5.jpg"},  {"edges", 3, "edges4.jpg"},    {"deforms", 1, "de1.jpg"},
        {"tint", 4, "tint5.jpg"},    {"tint", 5, "tint8.jpg"},      {"pastel", 5, "pastel10.jpg"},
        {"hatch", 2, "ht3.jpg"},     {"hatch", 6, "ht7.jpg"},       {"lines", 8, "line9.jpg"},
        {"lines", 9, "line8.jpg"},   {"glow", 1, "ligthboke.jpg"},  {"b2b", 0, "b2b3.jpg"},
        {"auto", 2, "auto4.jpg"},    {"blend", 8, "blend8.jpg"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.list) + " row " + std::to_string(r.row));
        auto files = PresetLists::filesFor(r.list);
        // An unknown name gives an empty vector, so this also catches a mistyped list name before
        // files[r.row] reads out of bounds.
        ASSERT_GT(files.size(), r.row);
        EXPECT_EQ(files[r.row], r.file);
    }
}

TEST(PresetChooserLists, NamesMatchExactlyAndCaseSensitively) {
    // Near misses of real names: other case, a trailing space, an added digit. They must give an
    // empty result, not the closest list.
    for (const char* name : {"", "nada", "Lomo", "LOMO", "lomo ", "colors", "textures2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PresetLists::filesFor(name).empty());
    }
    EXPECT_TRUE(PresetLists::sendsFileName("textures"));
    EXPECT_TRUE(PresetLists::sendsFileName("glass"));
    EXPECT_FALSE(PresetLists::sendsFileName("blend"));
    EXPECT_FALSE(PresetLists::sendsFileName("Glass"));
}

TEST(PresetChooserLists, BlendNamesByRow) {
    const auto& names = PresetLists::blendNames();
    // One name per row of "blend", 25 in all, which makes names[24] below the last one.
    ASSERT_EQ(names.size(), PresetLists::filesFor("blend").size());
    EXPECT_EQ(names[0], "Normal");
    EXPECT_EQ(names[8], "Substract");
    EXPECT_EQ(names[16], "LinearDodge");
    EXPECT_EQ(names[24], "Phoenix");
    // A set drops duplicates, so equal sizes mean that no two blend rows share a name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(PresetChooserLists, EveryThumbnailIsABundleImage) {
    // Checks that a path is found, not that the file decodes as an image.
    for (const PresetList& list : PresetLists::all())
        for (const std::string& file : list.files)
            EXPECT_FALSE(Bundle::pathForResource(file, "").empty()) << list.name << ": " << file;
}

}  // namespace
}  // namespace vl
