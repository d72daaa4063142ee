#pragma once

#include <string>
#include <vector>

namespace vl {

// The four groups of the toolbar and the mode names each offers in its menu, item 0 always "INPUT". Two
// entries exist only on the model "iPhone 4S" (the effects group's "LIGHT", the styles group's "SIMPLIFY").
class EffectGroups {
public:
    enum Group { Effects = 1, Styles = 2, Colour = 3, Adjust = 4 };

    // The names of a group in menu order; empty for a number outside 1 to 4.
    static std::vector<std::string> namesForGroup(int group, bool iPhone4S);
    // Asks the device model now (exact comparison with "iPhone 4S"); never cached.
    static bool isIPhone4S();
};

}  // namespace vl
