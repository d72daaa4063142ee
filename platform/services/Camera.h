#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl {

// A V4L2 video capture device, read through libv4l2 (which converts any camera format to RGB24).
class Camera {
public:
    // The capture devices: the one the "cameraDevice" setting names when it is set (none if it is not a
    // capture device), else every /dev/videoN that can capture, in number order.
    static std::vector<std::string> captureDevices();
    // The /dev/videoN-style capture devices of one folder, in number order.
    static std::vector<std::string> captureDevicesIn(const std::string& folder);
    // The first capture device, or "" when there is none.
    static std::string firstCaptureDevice();
    static bool isCaptureDevice(const std::string& path);

    // Opens the device for capture at about width x height; null (and a log line) when it cannot.
    static std::unique_ptr<Camera> open(const std::string& path, int width = 1280, int height = 960);
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The next frame, waiting at most timeoutSeconds; null (and a log line) when none came.
    ImagePtr captureFrame(double timeoutSeconds = 2);

private:
    Camera(std::string path, int fd, int width, int height, int bytesPerLine);

    std::string path_;
    int fd_;
    int width_, height_, bytesPerLine_;
    std::vector<uint8_t> buffer_;
};

}  // namespace vl
