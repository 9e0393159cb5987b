// The debug log. Safe to write from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace pavolia {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to `sink` in place of the terminal; an empty sink brings the terminal back.
void SetLogSink(LogSink sink);
/// Whether the terminal also shows `LogLevel::Info`.
void SetLogVerbose(bool verbose);
void WriteLog(LogLevel level, const std::string& line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// For a fault that every later try meets again, such as a file that cannot be read: says it the first time only.
/// Main thread only.
void WriteLogOnce(LogLevel level, const std::string& line);

template <class... Args>
void LogErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogOnce(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pavolia
