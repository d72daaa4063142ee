#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vl {

class View;

// A value the sharing service asks its configuration for: string, list of strings, boolean, integer or float.
using ShareValue = std::variant<std::string, std::vector<std::string>, bool, int64_t, double>;

// The application's sharing configuration, asked by key name. A key it does not answer gives no value, and the
// service then uses its own default.
class ShareConfiguration {
public:
    virtual ~ShareConfiguration() = default;
    virtual std::optional<ShareValue> valueForKey(const std::string& key, const View* view = nullptr) const = 0;
};

// Answers no key: every setting takes the service's default.
class NoConfiguration : public ShareConfiguration {
public:
    std::optional<ShareValue> valueForKey(const std::string&, const View* = nullptr) const override { return std::nullopt; }
};

}  // namespace vl
