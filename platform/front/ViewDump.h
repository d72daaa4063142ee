#pragma once

#include <string>

namespace vl {

class Window;

// The visible view tree as text, one view a line, indented by depth:
//   Class @name (x, y, w, h) "text" [state]
// frames in window points; hidden and transparent subtrees are left out; overlays come last.
class ViewDump {
public:
    static std::string visibleTree(const Window& window);
};

}  // namespace vl
