#pragma once

#include "Server/Feature.h"
#include "Server/World/Instance.h"

namespace Server {

class WorldRules;

/// The monsters' lives: they wander in their lair, chase and strike a foe, fall, and come back.
class MonsterRules : public Feature {
public:
    explicit MonsterRules(Game& game);

    /// Adds a monster that keeps to `position`, beside those of the map. Null for an unknown kind.
    Monster* Summon(Instance& instance, int kind, Point position);
    /// For one that has been struck, whatever the outcome: it turns on the attacker or, with no HP left, falls.
    void AfterStruck(Instance& instance, Monster& monster, Character& attacker);

private:
    void OnMapLoaded(Character& character) override;
    void OnTick(double seconds) override;

    Monster* Add(Instance& instance, int kind, Engine::Rect lair);
    void Spawn(const Instance& instance, Monster& monster);
    /// A place in its lair, away from the others if that is easily found.
    Point SpotFor(const Instance& instance, const Monster& monster);
    void Fall(Instance& instance, Monster& monster, Character& killer);

    void Step(Instance& instance, Monster& monster, float seconds);
    void Decay(Instance& instance, Monster& monster);
    void ChooseFoe(Instance& instance, Monster& monster);
    void Fight(Instance& instance, Monster& monster);
    bool IsLetGo(const Monster& monster, Point foe) const;
    void GiveUp(Instance& instance, Monster& monster);
    bool WalkTo(const Instance& instance, Monster& monster, Point goal);
    void Halt(const Instance& instance, Monster& monster);

    WorldRules& m_World;
    int m_LastId;
};

}  // namespace Server
