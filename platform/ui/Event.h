#pragma once

#include <set>

namespace vl {

class Touch;
class View;

// A touch event: every touch on the screen at this moment, whatever its phase.
class Event {
public:
    double timestamp() const { return timestamp_; }
    const std::set<Touch*>& allTouches() const { return touches_; }
    // The touches of this event that belong to view (hit there at touch-down).
    std::set<Touch*> touchesForView(const View* view) const;

private:
    friend class Window;
    double timestamp_ = 0;
    std::set<Touch*> touches_;
};

}  // namespace vl
