#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace vl {

// The translucent strip at the bottom of the GL view that carries the current effect's controls. It slides
// in and out, and a touch on its background goes no further (it must not pan the picture or move a mask).
class SlidesBar : public View {
public:
    static constexpr double kCreatedAlpha = 0.3;
    static constexpr double kShownAlpha = 0.7;
    static constexpr double kDuration = 0.3;
    inline static const Rect kShownFrame{0, 375, 320, 50};
    inline static const Rect kHiddenFrame{0, 480, 320, 50};

    explicit SlidesBar(const Rect& frame);
    static std::shared_ptr<SlidesBar> create(const Rect& frame) { return std::make_shared<SlidesBar>(frame); }
    std::string className() const override { return "SlidesBar"; }

    void touchesBegan(const std::set<Touch*>&, const Event&) override {}
    void touchesMoved(const std::set<Touch*>&, const Event&) override {}

    void hide();
    void show();
    bool isVisible() const { return visible_; }

private:
    void moveTo(const Rect& frame, double alpha);

    bool visible_ = false;
};

}  // namespace vl
