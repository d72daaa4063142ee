#pragma once

#include <vector>

#include "tools/resgen/Thumbnails.h"

namespace vl::thumbs {

// Every preset of every list, in list order, with the effect whose presets the list holds: from the preset
// lists and the effect catalogue. Where two effects show one list, the one a menu offers.
std::vector<resgen::PresetThumbnail> presetThumbnails();

}  // namespace vl::thumbs
