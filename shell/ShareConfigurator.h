#pragma once

#include <string>
#include <vector>

#include "platform/services/ShareConfiguration.h"

namespace vl {

// The application's sharing configuration: 59 keys, each a constant or a value of settings.json (addresses,
// application identifiers, OAuth consumer keys and secrets; those are empty unless configured, and nothing here
// logs them). A key it does not have, and the keys whose value is none, give no value.
class ShareConfigurator : public ShareConfiguration {
public:
    std::optional<ShareValue> valueForKey(const std::string& key, const View* view = nullptr) const override;

    // The 59 key names in the class's order.
    static const std::vector<std::string>& keys();
};

}  // namespace vl
