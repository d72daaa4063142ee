#pragma once

#include "platform/base/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"

namespace vl {

// Recognises numberOfTapsRequired taps of one finger in quick succession (each finger lifted within
// 10 points of where it went down, the next tap within kTapInterval).
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kTapInterval = 0.35;
    static constexpr double kAllowedMovement = 10;

    using GestureRecognizer::GestureRecognizer;
    ~TapGestureRecognizer() override;
    std::string className() const override { return "TapGestureRecognizer"; }

    int numberOfTapsRequired() const { return taps_; }
    void setNumberOfTapsRequired(int n) { taps_ = n < 1 ? 1 : n; }

protected:
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void reset() override;

private:
    void cancelTimer();

    int taps_ = 1;
    int count_ = 0;
    Point start_;
    RunLoop::TimerId timer_ = 0;
};

}  // namespace vl
