/*
 * Turns a JSON description into a tree of views and ties it to its owner. load reads the text from
 * the bundle and hands it to loadFromString, which builds each top-level view through the
 * recursive build. While building, outlets and delegates are only collected in two lists; they are
 * connected once every view exists, and the owner is woken last. Structural errors abandon the
 * whole file, while a property or connection that does not fit is logged and the rest goes on.
 */
#include "platform/ui/InterfaceLoader.h"

#include <algorithm>
#include <map>

#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SaturationBrightnessView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toolbar.h"

namespace vl {

using nlohmann::json;

namespace {

// The map is made on first use, so a class can be registered before or after any other call here,
// even during static initialisation. Later registrations share it with the built-in classes.
std::map<std::string, InterfaceLoader::Factory>& registry() {
    static std::map<std::string, InterfaceLoader::Factory> classes = {
        {"View", [](const Rect& f) { return std::make_shared<View>(f); }},
        {"Control", [](const Rect& f) { return std::make_shared<Control>(f); }},
        {"Button", [](const Rect& f) { return std::make_shared<Button>(f); }},
        {"Label", [](const Rect& f) { return std::make_shared<Label>(f); }},
        {"Slider", [](const Rect& f) { return std::make_shared<Slider>(f); }},
        {"ImageView", [](const Rect& f) { return std::make_shared<ImageView>(f); }},
        {"Toolbar", [](const Rect& f) { return std::make_shared<Toolbar>(f); }},
        {"HueStripView", [](const Rect& f) { return std::make_shared<HueStripView>(f); }},
        {"SaturationBrightnessView", [](const Rect& f) { return std::make_shared<SaturationBrightnessView>(f); }},
    };
    return classes;
}

// The list must have exactly n entries, all numbers. out needs room for n values and may be partly
// filled when this returns false, so callers use it only after true.
bool readNumbers(const json& v, size_t n, double* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<double>();
    }
    return true;
}

// Takes the four components in the order red, green, blue, alpha, and leaves c as it was on
// failure.
bool readColor(const json& v, Color& c) {
    double n[4];
    if (!readNumbers(v, 4, n)) return false;
    c = {float(n[0]), float(n[1]), float(n[2]), float(n[3])};
    return true;
}

// A string that names no usable image still gives null here. apply counts such a property as
// applied, so the view is handed the null image and the log line comes from the image cache, not
// from the loader.
ImagePtr readImage(const json& v) { return v.is_string() ? ImageCache::uiImage(v.get<std::string>()) : nullptr; }

// Applies one property; false when the key means nothing for this view or the value has the wrong type.
bool apply(View& view, const std::string& key, const json& v) {
    // Scratch space for the colour keys: readColor fills it inside the condition, just before the
    // setter in the same branch uses it. A common key with a wrong value, such as a string for
    // "alpha", fails its own test, falls through to the class branches and ends up as false there.
    Color c;
    if (key == "hidden" && v.is_boolean()) view.setHidden(v.get<bool>());
    else if (key == "alpha" && v.is_number()) view.setAlpha(v.get<double>());
    else if (key == "backgroundColor" && readColor(v, c)) view.setBackgroundColor(c);
    else if (key == "backgroundPattern" && v.is_string()) view.setBackgroundPattern(readImage(v));
    else if (key == "clipsToBounds" && v.is_boolean()) view.setClipsToBounds(v.get<bool>());
    else if (key == "opaque" && v.is_boolean()) view.setOpaque(v.get<bool>());
    else if (key == "userInteractionEnabled" && v.is_boolean()) view.setUserInteractionEnabled(v.get<bool>());
    else if (key == "tag" && v.is_number_integer()) view.setTag(v.get<int>());
    else if (key == "name" && v.is_string()) view.setName(v.get<std::string>());
    else if (auto* label = dynamic_cast<Label*>(&view)) {
        // The font's name and size share one setter, so each key passes the label's current value
        // for the other. Either may be given alone, and neither undoes the other.
        if (key == "text" && v.is_string()) label->setText(v.get<std::string>());
        else if (key == "font" && v.is_string()) label->setFont(v.get<std::string>(), label->fontSize());
        else if (key == "fontSize" && v.is_number()) label->setFont(label->fontName(), v.get<double>());
        else if (key == "textColor" && readColor(v, c)) label->setTextColor(c);
        else if (key == "highlightedTextColor" && readColor(v, c)) label->setHighlightedTextColor(c);
        else if (key == "alignment" && v.is_string()) {
            // An unknown word returns false and leaves the alignment alone, so the caller logs the
            // key as ignored.
            std::string a = v.get<std::string>();
            if (a == "left") label->setTextAlignment(TextAlignment::Left);
            else if (a == "center") label->setTextAlignment(TextAlignment::Center);
            else if (a == "right") label->setTextAlignment(TextAlignment::Right);
            else return false;
        } else return false;
    } else if (auto* button = dynamic_cast<Button*>(&view)) {
        // The plain "image" key sets the image without naming a state; the three keys after it
        // each name theirs.
        if (key == "title" && v.is_string()) button->setTitle(v.get<std::string>());
        else if (key == "titleColor" && readColor(v, c)) button->setTitleColor(c);
        else if (key == "image" && v.is_string()) button->setImage(readImage(v));
        else if (key == "highlightedImage" && v.is_string()) button->setImage(readImage(v), ControlStateHighlighted);
        else if (key == "selectedImage" && v.is_string()) button->setImage(readImage(v), ControlStateSelected);
        else if (key == "disabledImage" && v.is_string()) button->setImage(readImage(v), ControlStateDisabled);
        else if (key == "backgroundImage" && v.is_string()) button->setBackgroundImage(readImage(v));
        else if (key == "enabled" && v.is_boolean()) button->setEnabled(v.get<bool>());
        else if (key == "selected" && v.is_boolean()) button->setSelected(v.get<bool>());
        else return false;
    } else if (auto* slider = dynamic_cast<Slider*>(&view)) {
        // The caller walks the keys in sorted order, so "maximumValue" and "minimumValue" are
        // applied before "value" wherever they stand in the file.
        if (key == "minimumValue" && v.is_number()) slider->setMinimumValue(v.get<double>());
        else if (key == "maximumValue" && v.is_number()) slider->setMaximumValue(v.get<double>());
        else if (key == "value" && v.is_number()) slider->setValue(v.get<double>());
        else if (key == "continuous" && v.is_boolean()) slider->setContinuous(v.get<bool>());
        else if (key == "enabled" && v.is_boolean()) slider->setEnabled(v.get<bool>());
        else return false;
    } else if (auto* imageView = dynamic_cast<ImageView*>(&view)) {
        if (key == "image" && v.is_string()) imageView->setImage(readImage(v));
        else if (key == "contentMode" && v.is_string()) {
            std::string m = v.get<std::string>();
            if (m == "scaleToFill") imageView->setContentMode(ContentMode::ScaleToFill);
            else if (m == "aspectFit") imageView->setContentMode(ContentMode::ScaleAspectFit);
            else if (m == "aspectFill") imageView->setContentMode(ContentMode::ScaleAspectFill);
            else if (m == "center") imageView->setContentMode(ContentMode::Center);
            else return false;
        } else return false;
    } else if (auto* toolbar = dynamic_cast<Toolbar*>(&view)) {
        if (key == "backgroundImage" && v.is_string()) toolbar->setBackgroundImage(readImage(v));
        else return false;
    } else {
        // Views of other classes, including plain View and Control, take only the common
        // properties above.
        return false;
    }
    return true;
}

// The delegate a view names: a view of the file by its outlet, or the file's owner; false when it is not of
// the kind the view tells.
template <class Delegate, class Teller>
bool setDelegate(Teller& teller, View* target, InterfaceOwner* owner) {
    // A cross-cast: the object's own class has to derive from Delegate as well as from View or
    // InterfaceOwner. A target of the wrong kind does not fall back to the owner, and a null owner
    // casts to null and is refused below.
    Delegate* delegate = target ? dynamic_cast<Delegate*>(target) : dynamic_cast<Delegate*>(owner);
    if (!delegate) return false;
    // HueStripView keeps this as a raw pointer it does not own, so the delegate must outlive the
    // strip's use of it.
    teller.setDelegate(delegate);
    return true;
}

// Each view class that can name a delegate needs its own line here, pairing it with its delegate
// interface; any other view gives false, which the caller logs.
bool connectDelegate(View& view, View* target, InterfaceOwner* owner) {
    if (auto* strip = dynamic_cast<HueStripView*>(&view)) return setDelegate<HuePickerDelegate>(*strip, target, owner);
    if (auto* square = dynamic_cast<SaturationBrightnessView*>(&view))
        return setDelegate<SaturationBrightnessDelegate>(*square, target, owner);
    return false;
}

}  // namespace

void InterfaceLoader::registerViewClass(const std::string& className, Factory factory) {
    // An empty factory is ignored, since build would otherwise call it. A name already in the map,
    // a built-in one included, gets the new factory.
    if (factory) registry()[className] = std::move(factory);
}

bool InterfaceLoader::isViewClassRegistered(const std::string& className) { return registry().count(className) > 0; }

std::vector<ViewPtr> InterfaceLoader::load(const std::string& name, InterfaceOwner* owner) {
    std::string path = Bundle::pathForResource(name, "json");
    std::string text;
    if (path.empty() || !paths::readFile(path, text)) {
        logLine("No interface file named " + name);
        return {};
    }
    return loadFromString(text, owner, name);
}

std::vector<ViewPtr> InterfaceLoader::loadFromString(const std::string& text, InterfaceOwner* owner,
                                                     const std::string& source) {
    // With exceptions turned off, malformed text yields a discarded value instead of throwing. The
    // tests below run in order, so "views" is looked up only in an object that has it.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("views") || !doc["views"].is_array()) {
        logLine("Interface file " + source + " is not valid: expected an object with a \"views\" list");
        return {};
    }
    std::vector<ViewPtr> views;
    // Both lists pair a name with a view: in outlets the view's own name, in delegates the name of
    // the view or owner it wants to tell. They hold shared pointers, so the views stay alive until
    // the connecting is done.
    Outlets outlets, delegates;
    bool ok = true;
    for (const json& node : doc["views"]) {
        ViewPtr v = build(node, outlets, delegates, source, ok);
        // One bad view anywhere in the tree drops the views built so far, before the owner has
        // seen any of them.
        if (!ok) return {};
        views.push_back(v);
    }
    // Connected only once the whole file is built, so a bad file leaves the owner as it was.
    for (auto& [name, view] : outlets)
        if (!owner || !owner->connectOutlet(name, view))
            logLine("Interface file " + source + ": outlet " + name + " not connected");
    for (const auto& delegate : delegates) {
        const std::string& name = delegate.first;
        // All outlets are known by now, so a delegate may be named before it appears in the file.
        // With duplicate outlet names the first one collected is used.
        auto target = std::find_if(outlets.begin(), outlets.end(), [&](const auto& o) { return o.first == name; });
        View* targetView = target != outlets.end() ? target->second.get() : nullptr;
        // A null target makes connectDelegate try the file's owner, so an unknown name has to be
        // stopped here. A view whose outlet is "owner" is preferred to the file's owner.
        if ((name == "owner" || targetView) && connectDelegate(*delegate.second, targetView, owner)) continue;
        logLine("Interface file " + source + ": the delegate " + name + " of a " + delegate.second->className() +
                " not connected");
    }
    // Runs even when some outlets or delegates were logged as not connected, so an owner should
    // check the slots it relies on.
    if (owner) owner->awakeFromInterface();
    return views;
}

// Makes one view and, through recursion, everything under it. Failure is signalled by ok, which is
// only ever cleared here; callers check it after each call and pass the failure up.
ViewPtr InterfaceLoader::build(const json& node, Outlets& outlets, Outlets& delegates, const std::string& source,
                               bool& ok) {
    if (!node.is_object() || !node.contains("class") || !node["class"].is_string()) {
        logLine("Interface file " + source + ": a view without a class");
        ok = false;
        return nullptr;
    }
    std::string cls = node["class"].get<std::string>();
    auto factory = registry().find(cls);
    if (factory == registry().end()) {
        logLine("Interface file " + source + ": unknown view class " + cls);
        ok = false;
        return nullptr;
    }
    Rect frame;
    if (node.contains("frame")) {
        double f[4];
        if (!readNumbers(node["frame"], 4, f)) {
            logLine("Interface file " + source + ": bad frame of a " + cls);
            ok = false;
            return nullptr;
        }
        frame = {f[0], f[1], f[2], f[3]};
    }
    ViewPtr view = factory->second(frame);
    if (!view) {
        logLine("Interface file " + source + ": could not make a " + cls);
        ok = false;
        return nullptr;
    }
    // Set again because a registered factory may ignore its argument. Without a "frame" key this
    // applies a default Rect, replacing any size the factory chose.
    view->setFrame(frame);
    // The JSON object keeps its keys sorted, so properties are applied in alphabetical order, not
    // in the order written.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key == "class" || key == "frame" || key == "outlet" || key == "subviews") continue;
        if (key == "delegate" && it.value().is_string()) {
            // Only noted, because the view it names may not be built yet. A delegate that is not a
            // string goes on to apply, which refuses it.
            delegates.push_back({it.value().get<std::string>(), view});
            continue;
        }
        if (!apply(*view, key, it.value())) logLine("Interface file " + source + ": " + cls + " ignores " + key);
    }
    if (node.contains("subviews")) {
        if (!node["subviews"].is_array()) {
            logLine("Interface file " + source + ": subviews of a " + cls + " must be a list");
            ok = false;
            return nullptr;
        }
        // Subviews are added in file order, after the parent's own properties are set.
        for (const json& child : node["subviews"]) {
            ViewPtr c = build(child, outlets, delegates, source, ok);
            if (!ok) return nullptr;
            view->addSubview(c);
        }
    }
    if (node.contains("outlet")) {
        std::string outlet = node["outlet"].is_string() ? node["outlet"].get<std::string>() : "";
        // Recorded after the subviews, so children's outlets are connected before their parent's.
        outlets.push_back({outlet, view});
        // Views built by the system carry their variable's name for scripts.
        if (view->name().empty()) view->setName(outlet);
    }
    return view;
}

}  // namespace vl
