/*
 * Sends log lines to stderr or to an installed sink. One mutex covers both choosing and calling
 * the sink, so a sink must not call logLine() or setLogSink() itself.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace vl {
namespace {
std::mutex logMutex;
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

void logLine(const std::string& line) {
    std::lock_guard lock(logMutex);
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void printLine(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

LogSink setLogSink(LogSink s) {
    std::lock_guard lock(logMutex);
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace vl
