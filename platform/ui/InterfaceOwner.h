#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace vl {

// The object an interface file is loaded for: it names its outlets (setters taking the loaded view) and is
// told once every view is made and connected.
class InterfaceOwner {
public:
    virtual ~InterfaceOwner() = default;

    using Setter = std::function<bool(const ViewPtr&)>;
    void registerOutlet(const std::string& name, Setter setter) { outlets_[name] = std::move(setter); }
    // Stores the view in slot when it is a T (else the connection fails with a log line).
    template <class T>
    void registerOutlet(const std::string& name, std::shared_ptr<T>& slot) {
        outlets_[name] = [&slot](const ViewPtr& v) {
            auto typed = std::dynamic_pointer_cast<T>(v);
            if (!typed) return false;
            slot = typed;
            return true;
        };
    }
    // False when there is no such outlet or the view does not fit it.
    bool connectOutlet(const std::string& name, const ViewPtr& view) const {
        auto it = outlets_.find(name);
        return it != outlets_.end() && it->second(view);
    }

    // After every view of the file has been made and every outlet connected.
    virtual void awakeFromInterface() {}

private:
    std::map<std::string, Setter> outlets_;
};

}  // namespace vl
