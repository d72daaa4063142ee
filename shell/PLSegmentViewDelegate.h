#pragma once

namespace vl {

// Told which segment of a PLSegmentView was tapped and whether it was the one already selected. Optional:
// a delegate that does not answer it is told nothing.
class PLSegmentViewDelegate {
public:
    virtual ~PLSegmentViewDelegate() = default;
    virtual void segmentClickedAtIndexOnCurrentCell(int /*index*/, bool /*onCurrentCell*/) {}
};

}  // namespace vl
