#pragma once

#include <string>

#include <sys/types.h>

namespace vl::test {

// A private X server (Xvfb) on a free display number, stopped when this goes. display() is "" when none
// could be started.
class PrivateXvfb {
public:
    explicit PrivateXvfb(const std::string& screen = "800x1000x24");
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    const std::string& display() const { return display_; }

private:
    void stop();

    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace vl::test
