#include "shell/ProjectSizeView.h"

#include <algorithm>
#include <cmath>

#include "engine/CCDeviceHardware.h"
#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/RowReducer.h"

namespace vl {

namespace {
struct SizeRow {
    const char* title;
    int side;
};
constexpr SizeRow kLargeModelSizes[] = {{"Large 2048", 2048}, {"Large 1024", 1024}, {"Medium 800", 800}};
constexpr SizeRow kOtherSizes[] = {{"Large 1024", 1024}, {"Medium 800", 800}, {"Medium 640", 640}};
constexpr int kRows = 3;

const SizeRow* rowFor(int index, bool large) {
    if (index < 0 || index >= kRows) return nullptr;
    return large ? &kLargeModelSizes[index] : &kOtherSizes[index];
}

// The photo's size as it is shown, its orientation applied.
void uprightPixels(const Image& image, int& w, int& h) {
    w = image.pixelWidth();
    h = image.pixelHeight();
    if (orientationSwapsAxes(image.orientation())) std::swap(w, h);
}

int ceilSide(double v) { return std::max(1, static_cast<int>(std::ceil(v - 1e-9))); }

// The image reduced by the largest whole factor that keeps it at least `w` x `h` (upright sizes); else as it is.
ImagePtr reduceToward(const ImagePtr& image, int w, int h) {
    int iw, ih;
    uprightPixels(*image, iw, ih);
    const int k = std::min(iw / std::max(1, w), ih / std::max(1, h));
    if (k < 2) return image;
    ImagePtr reduced = reduceImage(image, k);
    return reduced ? reduced : image;
}
}  // namespace

std::shared_ptr<ProjectSizeView> ProjectSizeView::create(const PhotoPtr& photo, ProjectSizeViewDelegate* delegate,
                                                         const Rect& frame) {
    auto view = std::make_shared<ProjectSizeView>();
    view->setFrame(frame);
    view->delegate_ = delegate;
    const Rect f = view->frame();
    view->imageView_ = std::make_shared<ImageView>(Rect{10, 10, f.width() - 20, f.height() - 100});
    view->imageView_->setContentMode(ContentMode::ScaleAspectFit);
    if (photo && !view->decodeForSizes(*photo)) return nullptr;
    view->addSubview(view->imageView_);
    view->presentPhotoPickerMenu();
    return view;
}

// One decode serves the preview and every size on offer: the smallest that still holds the largest of them.
// (Decoding again at the chosen size would read the whole file a second time for less than it saves.)
bool ProjectSizeView::decodeForSizes(const Photo& photo) {
    photoWidth_ = photo.width();
    photoHeight_ = photo.height();
    const int w = photoWidth_, h = photoHeight_;
    const bool large = isLargeModel();
    int largest = 0;
    for (int i = 0; i < kRows; ++i) largest = std::max(largest, rowFor(i, large)->side);
    const Size choice = fittedSize(w, h, largest);
    // The preview shows a copy near its own pixel size: composing a 12-megapixel photo into it on every frame of
    // the sheet's animation would take far longer than one frame.
    const Rect p = imageView_->frame();
    const double fit = std::min(p.width() * 2 / w, p.height() * 2 / h);  // at the screen's 2x
    const int previewW = ceilSide(w * fit), previewH = ceilSide(h * fit);
    photo_ = photo.decodeAtLeast(std::max(int(choice.width), previewW), std::max(int(choice.height), previewH));
    if (!photo_) return false;  // the photo said why
    imageView_->setImage(reduceToward(photo_, previewW, previewH));
    return true;
}

ProjectSizeView::~ProjectSizeView() {
    if (actionSheet_) actionSheet_->setDelegate(nullptr);
}

bool ProjectSizeView::isLargeModel() { return CCDeviceHardware().platformString() == kLargeModel; }

std::string ProjectSizeView::titleForIndex(int index) {
    const SizeRow* row = rowFor(index, isLargeModel());
    return row ? row->title : "";
}

int ProjectSizeView::sizeForIndex(int index) {
    const SizeRow* row = rowFor(index, isLargeModel());
    return row ? row->side : 0;
}

Size ProjectSizeView::fittedSize(int w, int h, int n) {
    if (w <= 0 || h <= 0 || n <= 0) return {};
    // Integer arithmetic keeps the longer side at exactly n (a float factor can land a hair above it).
    const int64_t longer = std::max(w, h);
    auto side = [&](int64_t s) { return static_cast<double>(std::max<int64_t>(1, (s * n + longer - 1) / longer)); };
    return {side(w), side(h)};
}

ImagePtr ProjectSizeView::scaleImage(const ImagePtr& image, int resolution) {
    if (!image || resolution <= 0) return image;
    int w, h;
    uprightPixels(*image, w, h);
    if (w <= resolution && h <= resolution) return image;
    const double ratio = double(w) / double(h);
    Size s = ratio > 1 ? Size{double(resolution), resolution / ratio} : Size{resolution * ratio, double(resolution)};
    return imageWithImage(image, s);
}

ImagePtr ProjectSizeView::imageWithImage(const ImagePtr& image, Size size) {
    if (!image) return nullptr;
    ImagePtr out = resizeImage(*image, ceilSide(size.width), ceilSide(size.height));
    return out && out->scale() != 1 ? out->withScale(1) : out;
}

ImagePtr ProjectSizeView::getResizedImage() const { return resized_ ? resized_ : photo_; }

void ProjectSizeView::resize(int n) {
    ImagePtr photo = photo_;
    if (!photo) {
        logLine("Working size: there is no photo to scale");
        return;
    }
    // The factor comes from the photo's own size, not from the decode's rounded one.
    const Size s = fittedSize(photoWidth_, photoHeight_, n);
    ImagePtr scaled = resizeImage(*reduceToward(photo, int(s.width), int(s.height)), int(s.width), int(s.height));
    if (!scaled) {
        // Nothing was opened: ask again rather than leave the person without a way on.
        logLine("Working size: cannot scale the photo to " + std::to_string(n));
        RunLoop::main().post([weak = std::weak_ptr<View>(weak_from_this())] {
            if (auto self = std::static_pointer_cast<ProjectSizeView>(weak.lock())) self->presentPhotoPickerMenu();
        });
        return;
    }
    if (scaled->scale() != 1) scaled = scaled->withScale(1);
    resized_ = scaled;
    photo_ = nullptr;  // the result replaces the photo, as in the preview
    imageView_->setImage(scaled);
    if (delegate_) delegate_->psSet();
}

void ProjectSizeView::presentPhotoPickerMenu() {
    auto sheet = ActionSheet::create("", this);
    const bool large = isLargeModel();
    for (int i = 0; i < kRows; ++i) sheet->addButtonWithTitle(rowFor(i, large)->title);
    setActionSheet(sheet);
    sheetPending_ = window() == nullptr;
    if (!sheetPending_) sheet->showInView(this);
}

void ProjectSizeView::didMoveToWindow() {
    if (sheetPending_ && window() && actionSheet_) {
        sheetPending_ = false;
        actionSheet_->showInView(this);
    }
}

void ProjectSizeView::setActionSheet(std::shared_ptr<ActionSheet> sheet) {
    if (actionSheet_ && actionSheet_ != sheet) actionSheet_->setDelegate(nullptr);
    actionSheet_ = std::move(sheet);
}

void ProjectSizeView::actionSheetClickedButtonAtIndex(ActionSheet*, int index) {
    // Asked again, so that sizes always agree with the titles the sheet was built with.
    const SizeRow* row = rowFor(index, isLargeModel());
    if (!row) return;
    // The delegate takes the chooser off the screen inside psSet; it must outlive the sheet's last call.
    if (auto self = weak_from_this().lock()) RunLoop::main().autorelease(self);
    resize(row->side);
}

void ProjectSizeView::actionSheetDidDismissWithButtonIndex(ActionSheet*, int) { setActionSheet(nullptr); }

}  // namespace vl
