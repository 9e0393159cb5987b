/*
 * Passes each line to the sink if one is set, else to stderr, where Info shows only when verbose.
 */
#include "engine/system/log.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "engine/system/global.h"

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
    // Held while the sink runs, so lines never mix; a sink must not log, for this mutex cannot be
    // locked twice by one thread.
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    } else if (logVerbose) {
        fmt::print(stderr, "{}\n", line);
    }
}

void WriteLogOnce(LogLevel level, const std::string& line) {
    // The level is not part of the key: a text said as a warning is not repeated as an error.
    if (Global<std::set<std::string>>().insert(line).second) WriteLog(level, line);
}

}  // namespace pavolia
