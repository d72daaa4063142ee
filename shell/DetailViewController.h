#pragma once

// The one screen of the application: the GL view with the effect menu, the slides bar and the two mask
// drawers on it, and the toolbar with the photo button, the four group buttons, apply and save. The main
// interface file gives it its view, the toolbar and the GL view; the rest is built in awakeFromNib.
//
// The class is split over source files by concern: building the screen, gestures, apply and save
// (DetailViewController.cpp), the effect groups and the menu (DetailViewControllerGroups.cpp) and photo
// import (DetailViewControllerImport.cpp).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PhotoPickerControllerDelegate.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/EffectMenu.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/ViewController.h"
#include "shell/PLSegmentViewDelegate.h"
#include "shell/ProjectSizeView.h"
#include "shell/ToolbarViewDelegate.h"

namespace vl {

class Button;
class Control;
class EAGLView;
class GestureRecognizer;
class PhotoPickerController;
class SlidesBar;
class Toolbar;

class DetailViewController : public ViewController,
                             public InterfaceOwner,
                             public EffectMenuDataSource,
                             public EffectMenuDelegate,
                             public ActionSheetDelegate,
                             public PhotoPickerControllerDelegate,
                             public ProjectSizeViewDelegate,
                             public ToolbarViewDelegate,
                             public PLSegmentViewDelegate {
public:
    static constexpr const char* kMemoryWarning = "*******WARNING**********";

    DetailViewController();
    ~DetailViewController() override;

    // ---- Building the screen (the main interface file's outlets: view, toolbar, eaglView)
    void awakeFromInterface() override { awakeFromNib(); }
    void awakeFromNib();
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // ---- Gestures
    void tapDetected(GestureRecognizer& recognizer);
    void pinchDetected(GestureRecognizer& recognizer);
    void rotationDetected(GestureRecognizer& recognizer);
    void longPressDetected(GestureRecognizer& recognizer);
    // Offered for swipes, but no swipe recogniser is added: both do nothing.
    void handleSwipeFrom(GestureRecognizer&) {}
    void swipeDetected(GestureRecognizer&) {}

    // ---- Apply and save
    void applyClicked(Control* sender);
    void saveImage(Control* sender);
    void didReceiveMemoryWarning();
    bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const;
    void didRotateFromInterfaceOrientation(InterfaceOrientation) {}

    // ---- Effect groups and the menu
    void mode1(Control* sender);
    void mode2(Control* sender);
    void mode3(Control* sender);
    void mode4(Control* sender);
    void setMode(int group);
    void hideToolbars();
    void setDetailItem(const std::string& name) override;
    void segmentClickedAtIndexOnCurrentCell(int index, bool current) override;

    int numberOfItemsForMenu(EffectMenu* menu) override;
    std::string menuTitleForItemAtIndex(EffectMenu* menu, int index) override;
    MenuBackground backgroundColorForMenu(EffectMenu* menu) override;
    ImagePtr selectedItemImageForMenu(EffectMenu* menu) override;
    void menuItemSelectedAtIndex(EffectMenu* menu, int index) override;

    // ---- Photo import
    void pickImage(Control* sender);
    void presentPhotoPickerMenu();
    void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) override;
    void actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int index) override;
    void presentPhotoLibrary();
    void presentCamera();
    // The image stretched to size at scale 1 (the size chooser scales with its own operation).
    static ImagePtr imageWithImage(const ImagePtr& image, Size size) { return ProjectSizeView::imageWithImage(image, size); }
    void imagePickerControllerDidCancel(PhotoPickerController* picker) override;
    void imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                            const PhotoPickerInfo& info) override;
    void psSet() override;

    // ---- Properties
    EAGLView* eaglView() const { return _eaglView.get(); }
    Toolbar* toolbar() const { return toolbar_.get(); }
    EffectMenu* effectMenu() const { return _effectMenu.get(); }
    // The mode names of the open group; none before the first group.
    const std::optional<std::vector<std::string>>& items() const { return _items; }
    const std::optional<std::string>& detailItem() const { return detailItem_; }
    SlidesBar* slidesBar() const { return slidesBar_; }
    Button* buttonFile() const { return buttonFile_; }
    Button* groupButton(int group) const;
    ActionSheet* actionSheet() const { return actionSheet_.get(); }
    ProjectSizeView* psView() const { return psView_.get(); }
    PhotoPickerController* picker() const { return picker_.get(); }

private:
    void openGroup(int group, Button* button);
    void presentPicker(bool camera);
    void releasePicker();
    View* mainView() const { return mainView_.get(); }

    std::shared_ptr<EAGLView> _eaglView;
    std::shared_ptr<Toolbar> toolbar_;
    Button* aButton1a = nullptr;  // the toolbar holds its buttons
    Button* aButton1b = nullptr;
    Button* aButton1c = nullptr;
    Button* aButton1d = nullptr;
    // The chooser most recently shown; kept past psSet, since its size sheet still reports its dismissal.
    std::shared_ptr<ProjectSizeView> psView_;
    SlidesBar* slidesBar_ = nullptr;  // the GL view holds it
    Button* buttonFile_ = nullptr;
    float lastScale = 1;
    std::optional<std::string> detailItem_;
    std::shared_ptr<EffectMenu> _effectMenu;
    std::optional<std::vector<std::string>> _items;
    std::shared_ptr<ActionSheet> actionSheet_;

    ViewPtr mainView_;  // the interface file's view, the controller's view once loaded
    std::shared_ptr<PhotoPickerController> picker_;
};

}  // namespace vl
