/*
 * Stores touch positions in window points and converts them to a view's coordinates only on
 * request; an event picks out the touches whose view() is the given view.
 */
#include "platform/ui/Touch.h"

#include "platform/ui/Event.h"
#include "platform/ui/View.h"

namespace vl {

Point Touch::locationInView(const View* view) const {
    return view ? view->convertPointFromView(location_, nullptr) : location_;
}

Point Touch::previousLocationInView(const View* view) const {
    return view ? view->convertPointFromView(previous_, nullptr) : previous_;
}

std::set<Touch*> Event::touchesForView(const View* view) const {
    std::set<Touch*> out;
    for (Touch* t : touches_)
        if (t->view() == view) out.insert(t);
    return out;
}

}  // namespace vl
