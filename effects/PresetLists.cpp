/*
 * Holds the preset catalogue: for each list name, the thumbnail files in the order of their rows.
 * buildLists spells the lists out through list, which expands numbered runs; all builds them once
 * and filesFor searches them by name. The blend names are a separate table, also built once.
 */
#include "effects/PresetLists.h"

#include <initializer_list>
#include <variant>

namespace vl {

namespace {

// One file, or a numbered run prefix<first>suffix .. prefix<last>suffix in increasing order.
struct Run {
    const char* prefix;
    int first, last;
    const char* suffix;
};
using Piece = std::variant<const char*, Run>;

// Keeps the pieces in the order given, so a file's place in the result is its row, counted from 0.
PresetList list(std::string_view name, std::initializer_list<Piece> pieces) {
    PresetList out{name, {}};
    for (const Piece& p : pieces) {
        if (const auto* file = std::get_if<const char*>(&p)) {
            out.files.emplace_back(*file);
            continue;
        }
        const Run& r = std::get<Run>(p);
        // Both ends are included: Run{"t", 10, 12, ".jpg"} adds t10.jpg, t11.jpg and t12.jpg. A
        // run whose first is above its last adds nothing.
        for (int n = r.first; n <= r.last; ++n) out.files.push_back(r.prefix + std::to_string(n) + r.suffix);
    }
    return out;
}

// Order within a list matters: where a chooser reports a row number, moving or inserting a file
// changes which mode the later thumbnails select. The numbers in the file names are not the rows.
std::vector<PresetList> buildLists() {
    std::vector<PresetList> lists;
    lists.push_back(list("textures", {"paper8.jpg", "tex2.jpg", "tex.jpg", "paper9.jpg", "paper7.jpg", "new1.png",
                                      "paper4.jpg", "paper3.jpg", "water.jpg", "canvas.jpg", "paper.jpg",
                                      "paper11.jpg", "Texture0201.jpg", "Texture0203.jpg", "Texture0205.jpg",
                                      "Texture0207.jpg", "Texture0219.jpg", "Texture0209.jpg", "Texture0212.jpg",
                                      "Texture0216.jpg", "tera3.jpg", Run{"t", 10, 12, ".jpg"}, "t6.jpg",
                                      "t3.jpg", "u2.jpg", "t5.jpg", "u3.jpg", "tera4.jpg", "new2.png"}));
    lists.push_back(list("lomo", {Run{"lomo", 1, 10, ".jpg"}}));
    // Two single files come before the run, so ht3.jpg is row 2 and ht10.jpg, the last, is row 7.
    lists.push_back(list("hatch", {"ha0.jpg", "ha1.jpg", Run{"ht", 3, 7, ".jpg"}, "ht10.jpg"}));
    lists.push_back(list("tint", {Run{"tint", 1, 5, ".jpg"}, Run{"tint", 8, 19, ".jpg"}}));
    lists.push_back(list("enhance", {Run{"enhance", 1, 5, ".jpg"}}));
    // Five files and then fifteen make the twenty rows that Pastel declares. Rows 0 to 4, the
    // first run, are the modes that Pastel gives its first program; pastel10.jpg is row 5.
    lists.push_back(list("pastel", {Run{"pastel", 1, 5, ".jpg"}, Run{"pastel", 10, 24, ".jpg"}}));
    lists.push_back(list("high", {Run{"high", 0, 3, ".jpg"}}));
    lists.push_back(list("duotone", {Run{"duotone", 1, 5, ".jpg"}}));
    lists.push_back(list("bandw", {Run{"bw", 1, 6, ".jpg"}}));
    lists.push_back(list("edges", {"edges1.jpg", "edges2.jpg", "edges5.jpg", "edges4.jpg"}));
    lists.push_back(list("ht", {"ht1.jpg", "ht2.jpg", "ht8.jpg", "ht9.jpg"}));
    lists.push_back(list("flat", {Run{"flat", 1, 4, ".jpg"}}));
    // de5.jpg comes first and takes row 0, so de1.jpg is row 1.
    lists.push_back(list("deforms", {"de5.jpg", Run{"de", 1, 4, ".jpg"}}));
    lists.push_back(list("auto", {"auto1.jpg", "auto2.jpg", "auto4.jpg"}));
    lists.push_back(list("rec", {Run{"rec", 1, 5, ".jpg"}}));
    lists.push_back(list("waves", {Run{"waves", 0, 3, ".jpg"}}));
    lists.push_back(list("gradient", {Run{"gradient", 1, 5, ".jpg"}}));
    lists.push_back(list("glow", {"lightw.jpg", "ligthboke.jpg", "light0.jpg", "light1.jpg", "light3.jpg"}));
    lists.push_back(list("blend", {Run{"blend", 0, 24, ".jpg"}}));
    lists.push_back(list("paint", {"paint1.jpg", "paint2.jpg"}));
    lists.push_back(list("dual", {"dual1.jpg", "dual2.jpg"}));
    lists.push_back(list("flip", {"flip1.jpg", "flip2.jpg"}));
    lists.push_back(list("noise", {"noise1.jpg", "noise2.jpg"}));
    lists.push_back(list("b2b", {"b2b3.jpg", "b2b1.jpg", "b2b2.jpg"}));
    lists.push_back(list("vig", {"vig1.jpg", "vig2.jpg"}));
    lists.push_back(list("blur", {"blur1.jpg", "blur2.jpg", "blur4.jpg", "blurm.jpg", "blurx.jpg"}));
    lists.push_back(list("escher", {"escher1.jpg", "escher2.jpg"}));
    lists.push_back(list("sketch", {"sketch1.jpg", "sketch2.jpg"}));
    // Four files, as many as the modes Pixelate declares; px1.jpg is mode 0.
    lists.push_back(list("px", {Run{"px", 1, 4, ".jpg"}}));
    lists.push_back(list("sharpen", {Run{"sh", 0, 4, ".jpg"}}));
    lists.push_back(list("tiles", {Run{"tile", 1, 4, ".jpg"}}));
    lists.push_back(list("colora", {Run{"cc", 1, 30, ".jpg"}}));
    lists.push_back(list("colorb", {Run{"b", 1, 30, ".jpg"}}));
    lists.push_back(list("sepish", {Run{"sepia", 0, 17, ".jpg"}}));
    // The numbering skips 5 and 6, so mv7.jpg follows mv4.jpg as row 5, and r1.jpg is row 9.
    lists.push_back(list("glass", {Run{"mv", 0, 4, ".jpg"}, Run{"mv", 7, 10, ".jpg"}, Run{"r", 1, 20, ".jpg"}}));
    lists.push_back(list("lines", {Run{"line", 0, 7, ".jpg"}, "line9.jpg", "line8.jpg", "right.jpg", "left.jpg",
                                   "trian.jpg", "blrec.jpg"}));
    lists.push_back(list("engrave", {Run{"engrave", 0, 2, ".jpg"}}));
    lists.push_back(list("colorc", {Run{"d", 1, 30, ".jpg"}}));
    return lists;
}

}  // namespace

const std::vector<PresetList>& PresetLists::all() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const std::vector<PresetList> lists = buildLists();
    return lists;
}

// Returns a copy the caller may change. A name without a list, such as the default "nada", gives
// an empty vector.
std::vector<std::string> PresetLists::filesFor(std::string_view name) {
    for (const PresetList& l : all())
        if (l.name == name) return l.files;
    return {};
}

bool PresetLists::sendsFileName(std::string_view name) { return name == "textures" || name == "glass"; }

const std::vector<std::string>& PresetLists::blendNames() {
    // Holds 25 names, as many as the "blend" list has files (blend0.jpg to blend24.jpg), so a
    // change to one table's length needs the same in the other to keep them level.
    static const std::vector<std::string> names = {
        "Normal",     "Multiply",    "Overlay",    "Screen",      "Lighten",    "Darken",    "Average",
        "Add",        "Substract",   "Difference", "Negation",    "Exclusion",  "SoftLight", "HardLight",
        "ColorDodge", "ColorBurn",   "LinearDodge", "LinearBurn", "LinearLight", "VividLight", "PinLight",
        "HardMix",    "Reflect",     "Glow",       "Phoenix"};
    return names;
}

}  // namespace vl
