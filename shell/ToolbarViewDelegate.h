#pragma once

#include <string>

namespace vl {

// Whoever ToolbarView hands the chosen effect name to (the main screen answers it).
class ToolbarViewDelegate {
public:
    virtual ~ToolbarViewDelegate() = default;
    virtual void setDetailItem(const std::string& name) = 0;
};

}  // namespace vl
