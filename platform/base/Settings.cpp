/*
 * Merges two JSON files into one cached object on the first lookup and answers typed queries from
 * it. string() and number() go through value(), which alone takes the mutex for them, as it is not
 * recursive. Edits to the files show only after reload().
 */
#include "platform/base/Settings.h"

#include <mutex>

#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace vl {
namespace {
std::mutex settingsMutex;
std::optional<nlohmann::json>& cache() {
    static std::optional<nlohmann::json> merged;
    return merged;
}

nlohmann::json readObject(const std::string& path) {
    std::string text;
    if (path.empty() || !paths::readFile(path, text)) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logLine("Settings file " + path + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return j;
}

// The caller must hold settingsMutex, and the reference is good only until reload() clears the
// cache.
const nlohmann::json& merged() {
    if (!cache()) {
        nlohmann::json all = readObject(Bundle::pathForResource("settings", "json"));
        const nlohmann::json overrides = readObject(paths::configDir() + "/settings.json");
        // Only top-level keys are merged: an override of {"a": {"x": 1}} replaces the whole "a"
        // object, other members included.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) all[it.key()] = it.value();
        cache() = std::move(all);
    }
    return *cache();
}
}  // namespace

std::optional<nlohmann::json> Settings::value(const std::string& key) {
    std::lock_guard lock(settingsMutex);
    const auto& all = merged();
    auto it = all.find(key);
    if (it == all.end()) return std::nullopt;
    return *it;
}

std::string Settings::string(const std::string& key, const std::string& fallback) {
    auto v = value(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::number(const std::string& key, double fallback) {
    auto v = value(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

void Settings::reload() {
    std::lock_guard lock(settingsMutex);
    cache().reset();
}

}  // namespace vl
