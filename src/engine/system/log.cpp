#include "engine/system/log.h"

#include <cstdio>
#include <mutex>

namespace pavolia {
namespace {

std::mutex logMutex;
LogSink logSink;
bool logVerbose = false;

}  // namespace

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void SetLogVerbose(bool verbose) {
    const std::scoped_lock lock(logMutex);
    logVerbose = verbose;
}

void WriteLog(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    } else if (logVerbose) {
        fmt::print(stderr, "{}\n", line);
    }
}

}  // namespace pavolia
