#pragma once

namespace Store {
struct SkillInfo;
}

namespace Server {

class Character;
struct Challenge;
struct Stats;

/// What happens in the game. A feature overrides what it cares about, and tells all features, in the order of
/// Features.cpp, with `m_Game.Raise(&Events::OnMonsterKilled, killer, monsterId)`.
class Events {
public:
    virtual ~Events() = default;

    /// Every feature and every resident exists; no client has come yet.
    virtual void OnWorldReady() {}
    /// A step can be hours long in a test. What must happen at its own moment belongs in a timer.
    virtual void OnTick(double /*seconds*/) {}

    /// Residents too. The place to hand out what a character starts with.
    virtual void OnCreated(Character&) {}
    virtual void OnDeleted(Character&) {}
    /// Before the enter-game answer: the last chance to bring `records` up to date. Nothing sent now is delivered.
    virtual void OnEntering(Character&) {}
    /// After the enter-game answer, while the client loads the map.
    virtual void OnEntered(Character&) {}
    /// After each start-game request, which follows every map load: now the client can be told what is on the map.
    virtual void OnMapLoaded(Character&) {}
    /// Once for each entry, after its first `OnMapLoaded`: the time for pushes that show on the screen.
    virtual void OnArrived(Character&) {}
    /// By logout or a lost connection. The character is already offline and off the map.
    virtual void OnLeft(Character&) {}

    /// Adds what this feature contributes to a character's values.
    virtual void AddStats(Character&, Stats&) {}
    /// After `Game::RefreshStats`: level, maximum HP, speed or equipment may have changed.
    virtual void OnStatsChanged(Character&) {}
    /// `property` is a pb::PropType that was given a new value through `Game`.
    virtual void OnPropertyChanged(Character&, int /*property*/) {}
    virtual void OnLevelGained(Character&) {}

    /// Before a cast is paid for. A feature that forbids it clears `allowed`.
    virtual void CheckCast(Character& /*caster*/, const Store::SkillInfo&, bool& /*allowed*/) {}
    /// After the cast has been paid for and echoed.
    virtual void OnCast(Character& /*caster*/, const Store::SkillInfo&) {}
    /// For each character that a cast has reached, the caster included. Damage and healing are already dealt.
    virtual void OnSkillLanded(Character& /*caster*/, const Store::SkillInfo&, Character& /*target*/) {}
    virtual void OnDied(Character&) {}
    virtual void OnRevived(Character&) {}
    /// For everyone in a dungeon or on a levelled map, once, when as many monsters have fallen as it holds.
    virtual void OnMapCleared(Character&, const Challenge&) {}

    // The ids are keys of the tables.
    virtual void OnMonsterKilled(Character& /*killer*/, int /*monsterId*/) {}
    virtual void OnCharacterKilled(Character& /*killer*/, Character& /*victim*/) {}
    virtual void OnItemGained(Character&, int /*itemId*/, int /*count*/) {}
    virtual void OnItemLost(Character&, int /*itemId*/, int /*count*/) {}
    virtual void OnMissionCompleted(Character&, int /*missionId*/) {}
};

}  // namespace Server
