#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace Server {

/// The game's time, which passes only when told to, and the things that are to happen later.
class Clock {
public:
    using TimerId = std::uint64_t;

    explicit Clock(std::int64_t startTime) : m_StartTime(startTime) {}

    /// Seconds since the server started.
    double Now() const { return m_Now; }
    /// The server time of the protocol: whole seconds since 1970.
    std::int64_t Time() const { return m_StartTime + static_cast<std::int64_t>(m_Now); }

    /// The id is never 0. An action that sets itself again must ask for a delay above 0.
    TimerId After(double seconds, std::function<void()> action);
    /// Does nothing for a timer that has run.
    void Cancel(TimerId timer);

    /// Runs each timer that falls due at its own moment, so one long step does what many short ones do.
    void Advance(double seconds);

private:
    std::int64_t m_StartTime;
    double m_Now = 0;
    TimerId m_LastTimer = 0;
    std::map<std::pair<double, TimerId>, std::function<void()>> m_Timers;
};

}  // namespace Server
