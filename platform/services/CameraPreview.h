#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/graphics/Image.h"

namespace vl {

// Live frames of a camera: a thread of its own captures them and hands each to the main thread's run loop,
// where `frame` receives it. Stopping (or destroying the preview) ends the thread; frames still queued for
// the main thread are then dropped.
class CameraPreview {
public:
    using FrameHandler = std::function<void(ImagePtr frame)>;

    CameraPreview() = default;
    ~CameraPreview();
    CameraPreview(const CameraPreview&) = delete;
    CameraPreview& operator=(const CameraPreview&) = delete;

    // False (and a log line) when the device cannot be opened for capture; `frame` is called on the main thread.
    bool start(const std::string& devicePath, FrameHandler frame);
    void stop();
    bool isRunning() const { return thread_.joinable(); }

private:
    struct Shared {
        std::atomic<bool> stop{false};
        FrameHandler frame;  // main thread only
    };
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace vl
