#pragma once

namespace vl {

// The owner of a working-size chooser: told once the picked photo has been scaled to the chosen size; it then
// reads ProjectSizeView::getResizedImage, opens it and takes the chooser off the screen.
class ProjectSizeViewDelegate {
public:
    virtual ~ProjectSizeViewDelegate() = default;
    virtual void psSet() = 0;
};

}  // namespace vl
