#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// What the sharing sheet is given: the kinds its favourites are kept for, and an image item's parts.
enum class ShareItemKind { URL = 0, Text = 1, Image = 2, File = 3 };

struct ShareItem {
    ShareItemKind kind = ShareItemKind::Image;
    ImagePtr image;
    std::string title;
    std::string tags;
};

}  // namespace vl
