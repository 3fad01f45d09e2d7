#pragma once

#include "Store/MissionGoals.h"

namespace Server {

class Character;
class Game;

/// For the targets that are a state and not a count: a level, a thing worn, learnt or owned. False for the others.
bool HasAchieved(Game& game, const Character& character, const Store::MainMissionInfo& mission);

}  // namespace Server
