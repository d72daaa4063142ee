/*
 * Captures frames on a thread of its own and posts them to the main run loop. Thread and posted
 * calls meet in one Shared object, whose flag ends the loop. Posted calls hold it weakly, so one
 * that runs after a stop does nothing.
 */
#include "platform/services/CameraPreview.h"

#include "platform/base/RunLoop.h"
#include "platform/services/Camera.h"

namespace vl {

namespace {
// Misses in a row, as a frame resets the count: six tries of 0.5 seconds, about three seconds of
// silence, end the thread.
constexpr int kMaxMisses = 6;
}  // namespace

CameraPreview::~CameraPreview() { stop(); }

bool CameraPreview::start(const std::string& devicePath, FrameHandler frame) {
    stop();
    std::shared_ptr<Camera> camera = Camera::open(devicePath);
    if (!camera) return false;
    shared_ = std::make_shared<Shared>();
    shared_->frame = std::move(frame);
    thread_ = std::thread([camera, shared = shared_] {
        std::weak_ptr<Shared> weak = shared;
        int misses = 0;
        while (!shared->stop.load()) {
            ImagePtr image = camera->captureFrame(0.5);
            if (!image) {
                // A camera that has stopped sending gets a few tries, not a log line every half second forever.
                if (++misses >= kMaxMisses) break;
                continue;
            }
            misses = 0;
            if (shared->stop.load()) break;
            RunLoop::main().post([weak, image] {
                auto s = weak.lock();
                if (s && !s->stop.load() && s->frame) s->frame(image);
            });
        }
    });
    return true;
}

void CameraPreview::stop() {
    if (shared_) shared_->stop.store(true);
    // The flag must be up before the join, or a working camera would keep the loop running and
    // block here.
    if (thread_.joinable()) thread_.join();
    if (shared_) shared_->frame = nullptr;
    shared_.reset();
}

}  // namespace vl
