#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/View.h"

namespace vl {

// Interface files: JSON in the bundle (NAME.json) describing views by class, each an object
//   {"class": "Button", "frame": [x, y, w, h], "outlet": "buttonFile", "name": "...", <properties>,
//    "subviews": [ ... ]}
// under a top-level {"views": [ ... ]}. Classes are made through the registry (the toolkit's own are
// registered already; others call registerViewClass). Common properties: hidden, alpha, backgroundColor
// [r, g, b, a], backgroundPattern (image file), clipsToBounds, opaque, userInteractionEnabled, tag, name;
// and by class: Label text, font, fontSize, textColor, highlightedTextColor, alignment ("left", "center",
// "right"); Button title, titleColor, font, fontSize, image, highlightedImage, selectedImage,
// disabledImage, backgroundImage, enabled, selected; Slider minimumValue, maximumValue, value, continuous,
// enabled; ImageView image, contentMode ("scaleToFill", "aspectFit", "aspectFill", "center"); Toolbar
// backgroundImage. A view with a delegate (HueStripView, SaturationBrightnessView) may name it with
// "delegate": the outlet of another view of the file, or "owner" for the object the file is loaded for.
// Unknown keys are logged and skipped; a bad file loads nothing.
class InterfaceLoader {
public:
    using Factory = std::function<ViewPtr(const Rect& frame)>;

    static void registerViewClass(const std::string& className, Factory factory);
    static bool isViewClassRegistered(const std::string& className);

    // Loads NAME.json from the bundle for owner (may be null): the top-level views, outlets connected, then
    // owner->awakeFromInterface(). Empty with a log line when the file is missing or malformed.
    static std::vector<ViewPtr> load(const std::string& name, InterfaceOwner* owner);
    static std::vector<ViewPtr> loadFromString(const std::string& json, InterfaceOwner* owner,
                                               const std::string& sourceName = "interface");

private:
    using Outlets = std::vector<std::pair<std::string, ViewPtr>>;
    static ViewPtr build(const nlohmann::json& node, Outlets& outlets, Outlets& delegates, const std::string& source,
                         bool& ok);
};

}  // namespace vl
