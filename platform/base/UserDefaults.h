#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vl {

// Small values kept between runs in a JSON object file. Changes live in memory until synchronize() replaces the
// file atomically (the destructor does it too). A corrupt file is logged, kept aside as "<file>.corrupt" and read
// as empty. Safe to use from several threads.
class UserDefaults {
public:
    // $XDG_CONFIG_HOME/vistelune/defaults.json, resolved on first use.
    static UserDefaults& standard();

    explicit UserDefaults(std::string path);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    const std::string& path() const { return path_; }

    // Empty when the key is absent or holds another type.
    std::optional<bool> boolean(const std::string& key) const;
    std::optional<long long> integer(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;  // integers read as numbers too
    std::optional<std::string> string(const std::string& key) const;
    std::optional<std::vector<std::string>> stringArray(const std::string& key) const;

    bool boolForKey(const std::string& key, bool fallback = false) const { return boolean(key).value_or(fallback); }
    long long integerForKey(const std::string& key, long long fallback = 0) const {
        return integer(key).value_or(fallback);
    }
    double doubleForKey(const std::string& key, double fallback = 0) const { return number(key).value_or(fallback); }
    std::string stringForKey(const std::string& key, const std::string& fallback = {}) const {
        return string(key).value_or(fallback);
    }
    bool contains(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, long long value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void setStringArray(const std::string& key, const std::vector<std::string>& value);
    void remove(const std::string& key);

    // Writes pending changes; true when the file holds the current values.
    bool synchronize();

private:
    void load();
    void set(const std::string& key, nlohmann::json value);
    std::optional<nlohmann::json> find(const std::string& key) const;

    std::string path_;
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    bool unreadable_ = false;  // a file is there but could not be read: never write over it
    bool dirty_ = false;
};

}  // namespace vl
