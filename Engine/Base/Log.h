#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine {

/// Warnings tell of trouble from outside that the game lives with: no sound card, a lost connection, a file that is
/// used yet not all of it. Errors are things that should not happen: a missing or damaged file, a malformed packet.
/// Journeys fail on errors.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends the log to `sink` instead of standard error (an empty one restores that) and returns the previous sink.
LogSink SetLogSink(LogSink sink);

/// Writes every line to `file` as well, after emptying it. While another process writes there, the first of
/// "<stem>-2<extension>" to "<stem>-9<extension>" that none does is taken instead, so each keeps a whole log.
/// A sink still takes everything instead.
void KeepLogFile(const std::filesystem::path& file);
/// Lines below `lowest` no longer reach standard error, though a log file still takes them.
void SetTerminalLevel(LogLevel lowest);

/// May be called from any thread.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Engine
