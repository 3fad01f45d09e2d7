#include "Engine/Base/Log.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

std::mutex g_Mutex;
LogSink g_Sink;
/// Left open until the process ends, since anything may log until then.
std::FILE* g_File = nullptr;
LogLevel g_TerminalLevel = LogLevel::Info;

std::string Line(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return fmt::format("{}{}\n", prefix, text);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void KeepLogFile(const std::filesystem::path& file) {
    std::FILE* opened = std::fopen(file.c_str(), "w");
    const int error = errno;
    {
        const std::lock_guard lock(g_Mutex);
        if (opened && g_File) std::fclose(std::exchange(g_File, nullptr));
        if (opened) g_File = opened;
    }
    if (!opened) LogError("{}: cannot be written: {}", file.native(), std::generic_category().message(error));
}

void SetTerminalLevel(LogLevel lowest) {
    const std::lock_guard lock(g_Mutex);
    g_TerminalLevel = lowest;
}

void Log(LogLevel level, std::string_view text) {
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) return g_Sink(level, text);

    const std::string line = Line(level, text);
    if (g_File) {
        std::fputs(line.c_str(), g_File);
        std::fflush(g_File);
    }
    if (level >= g_TerminalLevel) std::fputs(line.c_str(), stderr);
}

}  // namespace Engine
