#pragma once

#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace vl {

// Owns a view, made on first use by loadView() (a plain view unless overridden or given with setView),
// then viewDidLoad(). Modal presentation puts another controller's view over the whole window.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    static constexpr double kModalDuration = 0.3;

    ViewController();
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // Loads the view when needed.
    View* view();
    ViewPtr viewPtr();
    void setView(ViewPtr view);
    bool isViewLoaded() const { return view_ != nullptr; }

    // The size a popover shows this controller's view at.
    Size contentSizeForViewInPopover() const { return popoverSize_; }
    void setContentSizeForViewInPopover(Size s) { popoverSize_ = s; }

    // Presents controller's view over the window (sliding up when animated); viewDidAppear follows.
    void presentModalViewController(std::shared_ptr<ViewController> controller, bool animated);
    // Dismisses the controller this one presents (or, on a presented one, itself).
    void dismissModalViewController(bool animated);
    ViewController* modalViewController() const { return presented_.get(); }
    ViewController* parentViewController() const { return presenter_; }

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}

private:
    ViewPtr view_;
    Size popoverSize_{320, 480};
    std::shared_ptr<ViewController> presented_;
    ViewController* presenter_ = nullptr;
};

}  // namespace vl
