#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace vl::test {

// Collects log lines while alive, then restores the previous sink.
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    LogSink previous_;
};

}  // namespace vl::test
