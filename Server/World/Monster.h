#pragma once

#include <vector>

#include "Server/Character.h"
#include "Server/World/MapLayout.h"
#include "Store/MonsterTables.h"

namespace Server {

/// One monster of a map instance, through all its lives.
struct Monster {
    enum class State { Alive, Fallen, Gone };

    int id = 0;    ///< Of its unit.
    int kind = 0;  ///< Key of the monster table.
    Stats stats;
    int skillId = 0;
    int exp = 0;
    bool aggressive = false;  ///< Attacks whoever comes near; the others only fight back.
    Engine::Rect lair;

    State state = State::Alive;
    int hp = 0;
    Point position;
    std::vector<Point> route;  ///< The last point first.
    Character* foe = nullptr;
    double lastStruck = 0;  ///< On the server's clock, in seconds.
    float wait = 0;         ///< Seconds until it next decides something, or leaves a state of death.

    bool IsAlive() const { return state == State::Alive; }
};

/// A monster's values, which follow from its level. `strength` is 1 on ordinary maps.
Monster Breed(const Store::MonsterInfo& row, float strength);

pb::MapMonsterInfo Describe(const Monster& monster);

}  // namespace Server
