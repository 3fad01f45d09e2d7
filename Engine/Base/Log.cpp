#include "Engine/Base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

std::mutex g_Mutex;
LogSink g_Sink;

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void Log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) {
        g_Sink(level, line);
    } else {
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line).c_str(), stderr);
    }
}

}  // namespace Engine
