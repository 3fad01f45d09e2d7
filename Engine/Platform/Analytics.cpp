/*
 * Holds the one current account in a file-wide optional, which `setAccount` empties before
 * anything else, so an empty name also ends the old account.
 */
#include "Engine/Platform/Analytics.h"

#include <optional>

namespace Engine {
namespace {

std::optional<AnalyticsAccount> g_Current;

}  // namespace

AnalyticsAccount* AnalyticsAccount::setAccount(std::string_view name) {
    g_Current.reset();
    if (name.empty()) return nullptr;
    g_Current.emplace().m_Name = name;
    return &*g_Current;
}

const AnalyticsAccount* AnalyticsAccount::Current() {
    return g_Current ? &*g_Current : nullptr;
}

}  // namespace Engine
