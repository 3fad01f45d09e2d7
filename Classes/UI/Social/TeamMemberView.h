#pragma once

#include <string>

#include "EngineTypes.h"

/// A member of the team as its two lists show it; each takes what it has room for.
struct TeamMemberView {
    int charId = 0;
    std::string name;
    std::string race;
    std::string headFrame;
    std::string level;
    std::string map;
    int hpPercent = 0;
    Rgb3 color;
    bool leader = false;
};
