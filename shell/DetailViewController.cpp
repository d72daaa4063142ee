/*
 * Assembles the main screen around three outlets and passes its gestures and button presses on to
 * the renderer. The constructor only registers the outlets; awakeFromNib needs all three filled,
 * since it hangs every other piece on the toolbar or the GL view. Those two hold the buttons and
 * the slides bar, so the controller keeps bare pointers to them and owns just the outlets, the
 * menu and what it presents. loadView then makes the outlet view the controller's own, and
 * viewDidLoad puts the recognizers on it.
 */
#include "shell/DetailViewController.h"

#include "engine/EAGLView.h"
#include "masks/BrushMaskManagerView.h"
#include "masks/MaskManagerView.h"
#include "platform/base/Log.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/PinchGestureRecognizer.h"
#include "platform/ui/RotationGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/ImageCache.h"
#include "shell/EditorLinks.h"
#include "shell/SlidesBar.h"

namespace vl {

namespace {

// A custom button: its normal image, a second image for one state, its action on touch up inside.
std::shared_ptr<Button> makeButton(const char* name, const char* normal, const char* second, unsigned secondState,
                                   std::function<void(Control*)> action) {
    // Callers pass the highlighted state for apply, save and photo, and the selected state for the
    // group buttons, whose second image lasts until openGroup or a photo import changes the
    // selection.
    auto button = Button::create();
    button->setName(name);
    button->setImage(ImageCache::uiImage(normal));
    button->setImage(ImageCache::uiImage(second), secondState);
    button->addTarget(ControlEvent::TouchUpInside, std::move(action));
    return button;
}

}  // namespace

DetailViewController::DetailViewController() {
    // Kept in mainView_ rather than set as the controller's view at once, because loadView is
    // where that happens. A null view makes the outlet report failure.
    registerOutlet("view", [this](const ViewPtr& v) {
        mainView_ = v;
        return v != nullptr;
    });
    registerOutlet("toolbar", toolbar_);
    registerOutlet("eaglView", _eaglView);
}

DetailViewController::~DetailViewController() {
    // The menu calls back into this controller; it must not outlive it on the GL view.
    if (_effectMenu) {
        _effectMenu->setDataSource(nullptr);
        _effectMenu->setDelegate(nullptr);
    }
    // The picker and the sheet are shared, so another holder may keep them alive after this object
    // is gone; clearing the delegate leaves them no pointer back to it.
    if (picker_) picker_->setDelegate(nullptr);
    if (actionSheet_) actionSheet_->setDelegate(nullptr);
}

void DetailViewController::loadView() {
    // Taking the outlet view here means that the recognizers from viewDidLoad land on the same
    // view that awakeFromNib decorates. Without the outlet the base class supplies the view.
    if (mainView_) setView(mainView_);
    else ViewController::loadView();
}

void DetailViewController::awakeFromNib() {
    // If one outlet is missing, nothing is built, and the menu, slides bar and button pointers
    // stay null. That is why the other methods test them before use.
    if (!mainView_ || !toolbar_ || !_eaglView) {
        logLine("The main screen is missing its view, toolbar or GL view");
        return;
    }
    ES2Renderer* renderer = _eaglView->renderer();

    // 1-2: backgrounds; every toolbar draws the bar image, with the same image beneath the buttons.
    mainView_->setBackgroundPattern(ImageCache::uiImage("bga.png"));
    toolbar_->setBackgroundPattern(ImageCache::uiImage("bar.png"));
    toolbar_->setBackgroundImage(StretchableImage(ImageCache::uiImage("bar.png")));
    auto barImage = std::make_shared<ImageView>(StretchableImage(ImageCache::uiImage("bar.png"), 0, 0));
    barImage->setFrame({0, 0, 320, 47});
    // Has to go in before the buttons, because later subviews lie on top and the image would cover
    // them.
    toolbar_->addSubview(barImage);

    // 3-4: the mask drawers, each closed before it knows the renderer, so closing draws nothing yet.
    auto shapes = MaskManagerView::create({-618, 200, 670, 52});
    // Runs from x = -618 to -618 + 670 = 52, so 52 points of the drawer lie inside the GL view's
    // left edge.
    shapes->setFrame({-618, 200, 670, 52});
    _eaglView->addSubview(shapes);
    shapes->hide();
    // The renderer gets a bare pointer; the GL view's hold on the drawer is what keeps it alive
    // after this method returns.
    renderer->setMaskManagerView(shapes.get());
    shapes->setRenderer(renderer);

    auto brush = BrushMaskManagerView::create({965, 598, 800, 52});
    brush->setFrame({965, 598, 800, 52});
    _eaglView->addSubview(brush);
    brush->hide();
    renderer->setBrushMaskManagerView(brush.get());
    brush->setRenderer(renderer);
    static EditorLinks links;  // holds nothing, so it serves every renderer for the whole run
    renderer->setLinks(&links);

    // 5: the slides bar.
    auto bar = SlidesBar::create({0, 300, 320, 400});
    bar->setName("slidesBar");
    slidesBar_ = bar.get();
    _eaglView->addSubview(bar);
    // Stays hidden until openGroup shows it.
    bar->hide();

    // 6-8: apply, save and photo.
    auto apply = makeButton("applyButton", "app", "apply_s", ControlStateHighlighted,
                            [this](Control* c) { applyClicked(c); });
    auto save = makeButton("saveButton", "sv", "sa_s", ControlStateHighlighted, [this](Control* c) { saveImage(c); });
    auto file = makeButton("buttonFile", "ia", "ia_s", ControlStateHighlighted, [this](Control* c) { pickImage(c); });
    for (auto* b : {apply.get(), save.get(), file.get()}) b->setAlpha(1.0);
    buttonFile_ = file.get();
    apply->setFrame({231, 0, 45, 45});
    save->setFrame({275, 0, 45, 45});
    file->setFrame({0, 0, 45, 45});
    toolbar_->addSubview(apply);
    toolbar_->addSubview(save);
    toolbar_->addSubview(file);
    toolbar_->setAlpha(0.7);

    // 9: the effect menu, above the drawers and the slides bar; empty until a group is chosen.
    _effectMenu = std::make_shared<EffectMenu>(Rect{0, 0, 320, 45});
    _effectMenu->setFrame({0, 0, 320, 45});
    _effectMenu->setName("effectMenu");
    _effectMenu->setDataSource(this);
    _effectMenu->setDelegate(this);
    _eaglView->addSubview(_effectMenu);

    // 10: the group buttons: effects, styles, colour, adjust; placed adjust, colour, effects, styles.
    auto effects = makeButton("aButton1a", "efec.png", "efec_s.png", ControlStateSelected,
                              [this](Control* c) { mode1(c); });
    auto styles = makeButton("aButton1b", "sty.png", "sty_s.png", ControlStateSelected,
                             [this](Control* c) { mode2(c); });
    auto colour = makeButton("aButton1c", "cl.png", "cl_s.png", ControlStateSelected,
                             [this](Control* c) { mode3(c); });
    auto adjust = makeButton("aButton1d", "ads.png", "ads_s.png", ControlStateSelected,
                             [this](Control* c) { mode4(c); });
    // openGroup compares against these pointers to leave exactly one group button selected.
    aButton1a = effects.get();
    aButton1b = styles.get();
    aButton1c = colour.get();
    aButton1d = adjust.get();
    // The four buttons advance by 47 points, 45 of width and a 2-point gap: 45, 92, 139, 186. The
    // first starts where the photo button ends, and the last ends at 186 + 45 = 231, where apply
    // begins. Changing one width or origin therefore means shifting its neighbours.
    Rect r{0, 0, 45, 44};
    r.origin.x = 45;
    adjust->setFrame(r);
    r.origin.x = 92;
    colour->setFrame(r);
    r.origin.x = 139;
    effects->setFrame(r);
    r.origin.x = 186;
    styles->setFrame(r);
    for (auto& b : {effects, styles, colour, adjust}) toolbar_->addSubview(b);
}

void DetailViewController::viewDidLoad() {
    View* v = view();
    auto doubleTap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& g) { tapDetected(g); });
    doubleTap->setNumberOfTapsRequired(2);
    v->addGestureRecognizer(doubleTap);
    v->addGestureRecognizer(
        std::make_shared<PinchGestureRecognizer>([this](GestureRecognizer& g) { pinchDetected(g); }));
    v->addGestureRecognizer(
        std::make_shared<RotationGestureRecognizer>([this](GestureRecognizer& g) { rotationDetected(g); }));
    auto press = std::make_shared<LongPressGestureRecognizer>([this](GestureRecognizer& g) { longPressDetected(g); });
    press->setMinimumPressDuration(3.0);
    press->setNumberOfTouchesRequired(1);
    v->addGestureRecognizer(press);
    ViewController::viewDidLoad();
}

void DetailViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // A direct call, so the GL view lays itself out now instead of waiting for a layout pass.
    if (_eaglView) _eaglView->layoutSubviews();
}

// ---- Gestures

void DetailViewController::tapDetected(GestureRecognizer& recognizer) {
    // Acts on the finished double tap alone; any other state the recognizer reports is dropped.
    if (recognizer.state() != GestureState::Ended || !_eaglView) return;
    _eaglView->renderer()->doubleTap();
}

// Turns the recognizer's running scale into steps between callbacks. With scales 1.0, 1.2, 1.1 the
// renderer gets 0, then -0.2, then 0.1: spreading the fingers gives negative steps, closing them
// positive ones. The cast holds because viewDidLoad connects this handler to a pinch recognizer.
void DetailViewController::pinchDetected(GestureRecognizer& recognizer) {
    auto& pinch = static_cast<PinchGestureRecognizer&>(recognizer);
    const float scale = static_cast<float>(pinch.scale());
    // Restarting from the current scale makes the first step 0; otherwise the last scale of the
    // previous pinch would cause a jump.
    if (pinch.state() == GestureState::Began) lastScale = scale;
    if (pinch.state() == GestureState::Began || pinch.state() == GestureState::Changed) {
        const float step = lastScale - scale;
        lastScale = scale;
        if (_eaglView) _eaglView->renderer()->pinch(step);
    }
}

void DetailViewController::rotationDetected(GestureRecognizer& recognizer) {
    auto& rotation = static_cast<RotationGestureRecognizer&>(recognizer);
    [[maybe_unused]] const double angle = rotation.rotation();
    [[maybe_unused]] const double velocity = rotation.velocity();
}

void DetailViewController::longPressDetected(GestureRecognizer&) {}

// ---- Apply and save

void DetailViewController::applyClicked(Control*) {
    // The order matters: apply works on the effect that is still current, and selecting item 0
    // afterwards calls back into menuItemSelectedAtIndex, which switches the effect. Selecting
    // first would replace the effect before it was applied.
    if (_eaglView) _eaglView->renderer()->apply();
    if (_effectMenu) _effectMenu->selectItem(0, true);
}

// The sharing sheet shows over this screen's view (this platform's sharing service needs no presenter).
void DetailViewController::saveImage(Control*) {
    if (_eaglView) _eaglView->renderer()->saveImage(view());
}

void DetailViewController::didReceiveMemoryWarning() { logLine(kMemoryWarning); }

bool DetailViewController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
    // Upright and upside down are accepted, landscape is not; the toolbar and menu frames set in
    // awakeFromNib are laid out for a width of 320 points.
    return orientation == InterfaceOrientation::Portrait || orientation == InterfaceOrientation::PortraitUpsideDown;
}

}  // namespace vl
