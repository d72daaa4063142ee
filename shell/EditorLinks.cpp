/*
 * Gives the renderer its sharing, alert and crop services without it having to name the classes
 * behind them. The object has no state, so calls may come in any order.
 */
#include "shell/EditorLinks.h"

#include <optional>

#include "platform/services/SharingService.h"
#include "platform/services/SharingSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/CropView.h"

namespace vl {

void EditorLinks::share(const ImagePtr& picture, const std::string& title, const std::string& tags, View* view) {
    std::optional<ShareItem> item;
    // Without a picture the sheet still opens, but with no item, and title and tags are dropped.
    if (picture) item = ShareItem{ShareItemKind::Image, picture, title, tags};
    SharingSheet::show(std::move(item), view, SharingService::shared());
}

void EditorLinks::alert(const std::string& title, const std::string& message, const std::string& button) {
    AlertView::create(title, message, nullptr, button)->show();
}

std::shared_ptr<View> EditorLinks::makeCropView(const ImagePtr& image, Size maxSize) {
    return image ? CropView::create(image, maxSize) : nullptr;
}

ImagePtr EditorLinks::croppedImage(View& cropView) {
    // A view of another class yields null instead of a wrong cast.
    auto* crop = dynamic_cast<CropView*>(&cropView);
    return crop ? crop->croppedImage() : nullptr;
}

}  // namespace vl
