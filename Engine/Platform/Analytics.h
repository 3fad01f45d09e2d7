#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The account that play is attributed to. The desktop version only keeps it in memory, and sends nothing anywhere.
class AnalyticsAccount {
public:
    /// Replaces the current account and returns the new one, which lasts until the next call. Null for an empty name.
    static AnalyticsAccount* setAccount(std::string_view name);
    /// Null while there is none.
    static const AnalyticsAccount* Current();

    void setAccountType(int type) { m_Type = type; }

    const std::string& Name() const { return m_Name; }
    int Type() const { return m_Type; }

private:
    std::string m_Name;
    int m_Type = 0;
};

}  // namespace Engine
