#pragma once

#include <memory>

#include "platform/ui/InterfaceOrientation.h"

namespace vl {

class DetailViewController;

// Holds the main screen's controller; keeps to portrait either way up.
class RootViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const;

    DetailViewController* detailViewController() const { return detailViewController_.get(); }
    void setDetailViewController(std::shared_ptr<DetailViewController> controller) {
        detailViewController_ = std::move(controller);
    }

private:
    std::shared_ptr<DetailViewController> detailViewController_;
};

}  // namespace vl
