/*
 * Writes the views as indented text, parents before children, by a recursive walk from the window.
 */
#include "platform/front/ViewDump.h"

#include <cstdio>

#include "platform/ui/Window.h"

namespace vl {

namespace {

void dump(const View& v, int depth, std::string& out) {
    // Returning here drops the children as well. The limit of 0.01 is the one the script's targets
    // use.
    if (v.isHidden() || v.alpha() <= 0.01) return;
    Rect r = v.convertRectToView(v.bounds(), nullptr);
    char frame[128];
    std::snprintf(frame, sizeof frame, " (%g, %g, %g, %g)", r.minX(), r.minY(), r.width(), r.height());
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += v.className();
    if (!v.name().empty()) out += " @" + v.name();
    out += frame;
    if (!v.text().empty()) out += " \"" + v.text() + "\"";
    if (!v.stateDescription().empty()) out += " [" + v.stateDescription() + "]";
    out += '\n';
    for (auto& child : v.subviews()) dump(*child, depth + 1, out);
}

}  // namespace

std::string ViewDump::visibleTree(const Window& window) {
    std::string out;
    dump(window, 0, out);
    // Depth 1 indents overlays like the window's direct children.
    for (auto& o : window.overlays()) dump(*o, 1, out);
    return out;
}

}  // namespace vl
