#pragma once

#include <functional>
#include <string>

namespace vl {

// The system log: plain text lines without levels, on stderr.
void logLine(const std::string& line);

// Frame-buffer status problems go to stdout as plain lines, not to the log.
void printLine(const std::string& line);

// Tests capture log lines; an empty sink restores stderr. Returns the previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

}  // namespace vl
