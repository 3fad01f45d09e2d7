#pragma once

/// Game time in seconds: the sum of all frame intervals and map loads. A double, because after some hours of play a
/// float can no longer tell one frame from the next.
class GameClock {
public:
    static double Now() { return ms_Now; }
    static void Advance(double seconds) { ms_Now += seconds; }

private:
    static inline double ms_Now = 0;
};
