#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Vek/UtilityHelper.h"

/// Times a scope. It reports nothing by itself.
class TimeProfiler {
public:
    explicit TimeProfiler(std::string label) : m_Label(std::move(label)), m_Start(UtilityHelper::getCurMillSecond()) {}

    const std::string& Label() const { return m_Label; }
    uint32_t ElapsedMs() const { return UtilityHelper::getCurMillSecond() - m_Start; }

private:
    std::string m_Label;
    uint32_t m_Start;
};
