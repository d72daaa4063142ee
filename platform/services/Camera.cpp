/*
 * Finds V4L2 capture devices and reads single RGB frames from them through libv4l2. The device
 * list comes from a setting or a folder scan, and a candidate is opened briefly to ask what it can
 * do. Opening a camera repeats that check, negotiates a format and hands the descriptor to the
 * Camera object, which closes it on destruction. Capturing waits with select, reads into one
 * reused buffer and expands the rows to opaque RGBA.
 */
#include "platform/services/Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace vl {
namespace {

// A signal can interrupt the call, which then returns -1 with EINTR; repeating it keeps that from
// looking like a device failure.
int xioctl(int fd, unsigned long request, void* arg) {
    int r;
    do r = v4l2_ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

// "video12" -> 12; -1 for any other name.
int videoNumber(const std::string& name) {
    if (name.rfind("video", 0) != 0 || name.size() == 5) return -1;
    int n = 0;
    for (size_t i = 5; i < name.size(); ++i) {
        // The limit on n is tested before the multiplication, so the largest result is 1000009 and
        // a long run of digits cannot overflow int.
        if (name[i] < '0' || name[i] > '9' || n > 100000) return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

bool Camera::isCaptureDevice(const std::string& path) {
    // Only character devices: a plain file of that name is no camera, and opening it through libv4l2 is pointless.
    std::error_code ec;
    if (!std::filesystem::is_character_file(path, ec)) return false;
    int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) return false;
    v4l2_capability cap{};
    bool capture = false;
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
        // With the flag set, capabilities describes the whole device and device_caps just this
        // node. Using device_caps keeps out a node that cannot capture video itself, such as a
        // metadata node beside the real one.
        uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
        capture = (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
    }
    v4l2_close(fd);
    return capture;
}

std::vector<std::string> Camera::captureDevicesIn(const std::string& folder) {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        int n = videoNumber(entry.path().filename().string());
        if (n >= 0 && isCaptureDevice(entry.path().string())) found.emplace_back(n, entry.path().string());
    }
    // Pairs sort by number first, so video2 comes before video10; sorting the paths as text would
    // reverse them.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

std::vector<std::string> Camera::captureDevices() {
    const std::string configured = Settings::string("cameraDevice");
    if (configured.empty()) return captureDevicesIn("/dev");
    if (isCaptureDevice(configured)) return {configured};
    return {};
}

std::string Camera::firstCaptureDevice() {
    auto devices = captureDevices();
    return devices.empty() ? std::string() : devices.front();
}

Camera::Camera(std::string path, int fd, int width, int height, int bytesPerLine)
    : path_(std::move(path)), fd_(fd), width_(width), height_(height), bytesPerLine_(bytesPerLine),
      buffer_(size_t(bytesPerLine) * size_t(height)) {}

Camera::~Camera() { v4l2_close(fd_); }

std::unique_ptr<Camera> Camera::open(const std::string& path, int width, int height) {
    if (!isCaptureDevice(path)) {
        logLine("Camera " + path + ": not a video capture device");
        return nullptr;
    }
    int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        logLine("Camera " + path + ": cannot open (" + std::strerror(errno) + ")");
        return nullptr;
    }
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = static_cast<uint32_t>(width);
    fmt.fmt.pix.height = static_cast<uint32_t>(height);
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver may change the requested values and still report success, so the pixel format is
    // checked again and the size is taken from fmt, not from the arguments.
    if (xioctl(fd, VIDIOC_S_FMT, &fmt) != 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 ||
        fmt.fmt.pix.width == 0 || fmt.fmt.pix.height == 0 || fmt.fmt.pix.width > 8192 || fmt.fmt.pix.height > 8192) {
        logLine("Camera " + path + ": cannot capture RGB frames");
        v4l2_close(fd);
        return nullptr;
    }
    int w = int(fmt.fmt.pix.width), h = int(fmt.fmt.pix.height);
    // Rows may carry padding after their pixels. A bytesperline below w * 3, also 0, is raised to
    // it so that a row has room for w pixels: at least 1920 bytes for a width of 640.
    int bpl = std::max<int>(int(fmt.fmt.pix.bytesperline), w * 3);
    return std::unique_ptr<Camera>(new Camera(path, fd, w, h, bpl));
}

ImagePtr Camera::captureFrame(double timeoutSeconds) {
    const size_t frameBytes = buffer_.size();
    double waited = 0;
    while (waited <= timeoutSeconds) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd_, &fds);
        timeval tv{0, 100 * 1000};
        int r = ::select(fd_ + 1, &fds, nullptr, nullptr, &tv);
        // A round counts as a tenth of a second even when select returned early, so a device that
        // keeps signalling without giving a usable frame still runs into the limit.
        waited += 0.1;
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        ssize_t got = v4l2_read(fd_, buffer_.data(), frameBytes);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got < 0) break;
        // libv4l2 hands back whole frames; a short one is a broken frame, so wait for the next.
        if (size_t(got) < size_t(width_) * 3 * size_t(height_)) continue;
        std::vector<uint8_t> rgba(size_t(width_) * size_t(height_) * 4);
        for (int y = 0; y < height_; ++y) {
            const uint8_t* src = buffer_.data() + size_t(y) * size_t(bytesPerLine_);
            uint8_t* dst = rgba.data() + size_t(y) * size_t(width_) * 4;
            for (int x = 0; x < width_; ++x) {
                dst[x * 4] = src[x * 3];
                dst[x * 4 + 1] = src[x * 3 + 1];
                dst[x * 4 + 2] = src[x * 3 + 2];
                dst[x * 4 + 3] = 255;
            }
        }
        return Image::create(width_, height_, std::move(rgba));
    }
    logLine("Camera " + path_ + ": no frame arrived");
    return nullptr;
}

}  // namespace vl
