/*
 * Keeps timers sorted by due time and then by id, so those due together run in the order they were
 * set.
 */
#include "Server/Clock.h"

#include <algorithm>

namespace Server {

Clock::TimerId Clock::After(double seconds, std::function<void()> action) {
    m_Timers[{m_Now + std::max(seconds, 0.0), ++m_LastTimer}] = std::move(action);
    return m_LastTimer;
}

void Clock::Cancel(TimerId timer) {
    std::erase_if(m_Timers, [timer](const auto& entry) { return entry.first.second == timer; });
}

void Clock::Advance(double seconds) {
    const double end = m_Now + seconds;
    while (!m_Timers.empty() && m_Timers.begin()->first.first <= end) {
        // Taken out before it runs, so its action may set or cancel timers. `m_Now` is the due
        // time by then: a timer due at 3 that asks for 3 more seconds gets 6.
        const auto timer = m_Timers.extract(m_Timers.begin());
        m_Now = timer.key().first;
        timer.mapped()();
    }
    m_Now = end;
}

}  // namespace Server
