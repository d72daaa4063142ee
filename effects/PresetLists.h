#pragma once

// The preset lists of the preset chooser: 38 named lists of thumbnail file names in row order, searched in
// table order, plus the blend modes' names. A preset is its row; the list alone fixes how many an effect
// offers.

#include <string>
#include <string_view>
#include <vector>

namespace vl {

struct PresetList {
    std::string_view name;
    std::vector<std::string> files;  // row r shows files[r]
};

class PresetLists {
public:
    // Every list in the order names are compared.
    static const std::vector<PresetList>& all();
    // The files of the first list named exactly name (case-sensitive); empty when none matches.
    static std::vector<std::string> filesFor(std::string_view name);
    // Lists whose rows send the thumbnail's file name instead of the row number.
    static bool sendsFileName(std::string_view name);
    // The 25 blend modes' names, index = row of the list "blend".
    static const std::vector<std::string>& blendNames();
};

}  // namespace vl
