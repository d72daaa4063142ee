/*
 * Loads a JSON object into memory at construction, serves typed reads from it and writes it back
 * when asked. Reads go through find() and changes through set() or remove(), each under mutex_.
 * dirty_ records whether a change is waiting for synchronize(), and unreadable_ blocks writing
 * when the existing file could not be read.
 */
#include "platform/base/UserDefaults.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace vl {

UserDefaults& UserDefaults::standard() {
    // The path is resolved on the first call, so later changes to the environment do not move this
    // instance's file.
    static UserDefaults defaults(paths::configDir() + "/defaults.json");
    return defaults;
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) { load(); }

UserDefaults::~UserDefaults() { synchronize(); }

// Runs from the constructor without the lock, since no other thread can reach the object yet.
// Loading leaves dirty_ false, so reading alone never causes a write.
void UserDefaults::load() {
    std::string text;
    if (!paths::readFile(path_, text)) {
        std::error_code ec;
        if (std::filesystem::exists(path_, ec)) {
            unreadable_ = true;
            logLine("User defaults " + path_ + " cannot be read; they are kept as they are and not written");
        }
        return;  // no file yet: empty
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    // Keep the damaged file for a person to look at; the next synchronize writes a fresh one.
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".corrupt", ec);
    logLine("User defaults " + path_ + " are not a JSON object; starting empty" +
            (ec ? std::string() : " (old file kept as " + path_ + ".corrupt)"));
}

// Returns a copy, so the typed getters can inspect it after the lock is released.
std::optional<nlohmann::json> UserDefaults::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

std::optional<bool> UserDefaults::boolean(const std::string& key) const {
    auto v = find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    return std::nullopt;
}

std::optional<long long> UserDefaults::integer(const std::string& key) const {
    auto v = find(key);
    // A stored 3.0 is a floating-point value and gives nothing here, while number() accepts both 3
    // and 3.0.
    if (v && v->is_number_integer()) return v->get<long long>();
    return std::nullopt;
}

std::optional<double> UserDefaults::number(const std::string& key) const {
    auto v = find(key);
    if (v && v->is_number()) return v->get<double>();
    return std::nullopt;
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    auto v = find(key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(const std::string& key) const {
    auto v = find(key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& item : *v) {
        // One item of another type rejects the whole array: ["a", 1] gives nothing rather than
        // just "a".
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

bool UserDefaults::contains(const std::string& key) const { return find(key).has_value(); }

void UserDefaults::set(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    dirty_ = true;
}

void UserDefaults::setBool(const std::string& key, bool value) { set(key, value); }
void UserDefaults::setInteger(const std::string& key, long long value) { set(key, value); }
void UserDefaults::setDouble(const std::string& key, double value) { set(key, value); }
void UserDefaults::setString(const std::string& key, const std::string& value) { set(key, value); }
void UserDefaults::setStringArray(const std::string& key, const std::vector<std::string>& value) { set(key, value); }

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) dirty_ = true;
}

bool UserDefaults::synchronize() {
    // The lock is held through the file write, so no setter can slip in between the dump and the
    // clearing of dirty_ and have its change forgotten.
    std::lock_guard lock(mutex_);
    if (!dirty_) return true;
    if (unreadable_) return false;
    // Invalid UTF-8 in a string is replaced rather than failing the whole write.
    const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (!paths::writeFileAtomically(path_, text, &error)) {
        logLine("Cannot write user defaults " + path_ + ": " + error);
        // dirty_ stays set, so the next call tries again.
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace vl
