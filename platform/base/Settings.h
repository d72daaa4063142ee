#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vl {

// Application settings: settings.json in the bundle, overridden key by key by settings.json in the config folder.
class Settings {
public:
    static std::optional<nlohmann::json> value(const std::string& key);
    static std::string string(const std::string& key, const std::string& fallback = {});
    static double number(const std::string& key, double fallback = 0);
    // Drops the cached files, so a test that changed the bundle or HOME reads them anew.
    static void reload();
};

}  // namespace vl
