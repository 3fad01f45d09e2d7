#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Base/Log.h"

/// Collects the errors and warnings logged while it lives, and drops the other lines.
class LogCapture {
public:
    LogCapture() {
        m_Previous = Engine::SetLogSink([this](Engine::LogLevel level, std::string_view line) {
            const std::scoped_lock lock(m_Mutex);
            if (level == Engine::LogLevel::Error) m_Errors.emplace_back(line);
            if (level == Engine::LogLevel::Warning) m_Warnings.emplace_back(line);
        });
    }
    ~LogCapture() { Engine::SetLogSink(std::move(m_Previous)); }

    /// The errors since the last call.
    std::vector<std::string> TakeErrors() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Errors, {});
    }

    /// The warnings since the last call.
    std::vector<std::string> TakeWarnings() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Warnings, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    Engine::LogSink m_Previous;
};
