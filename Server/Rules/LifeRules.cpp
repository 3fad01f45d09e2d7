/*
 * Heals living characters in pulses, announces deaths and handles revival. AfterWounded and
 * Recover share the Wounds state: a wound sets the time until which HP returns at the lower rate.
 * OnTick turns uneven time steps into whole pulses for Recover, and OnRevive answers the player's
 * choice once AfterWounded has announced the death.
 */
#include "Server/Rules/LifeRules.h"

#include <algorithm>

#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

// In seconds.
constexpr double kPulse = 1;
constexpr double kTimeToCalm = 3;

// Percent of the maximum that each pulse gives back.
constexpr int kHpInFight = 1;
constexpr int kHpAtRest = 5;
constexpr int kMp = 2;

// Kept for each character. Every new wound sets the time afresh, so the slow phase counts from the
// latest one.
struct Wounds {
    double calmAt = 0;
};

}  // namespace

LifeRules::LifeRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()) {
    Handle(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, &LifeRules::OnRevive);
    // The same item that OnRevive takes for a revival on the spot.
    game.Config().set_revive_item(Item::kReviveStone);
}

// Expects the HP to be lowered already, since it tells by them whether the character has died. The
// delay is set in either case.
void LifeRules::AfterWounded(Character& character, int attackerId) {
    character.State<Wounds>().calmAt = m_Game.GetClock().Now() + kTimeToCalm;
    const Instance* instance = m_World.InstanceOf(character);
    if (!instance || !IsDead(character)) return;

    pb::NotifyCharDead death;
    death.set_id(character.id);
    death.set_attacker_id(attackerId);
    death.set_show_revive(true);
    m_World.SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, death);
    m_Game.Raise(&Events::OnDied, character);
}

void LifeRules::OnRevive(Character& character, const pb::RequestCharRevive& request) {
    const Instance* instance = m_World.InstanceOf(character);
    // Checked before the stone is taken, so a request from a living character costs nothing.
    if (!instance || !IsDead(character)) return;
    // Without a stone the character wakes at home: its client has closed the dialog and would not ask again.
    const bool onTheSpot =
        request.revive_type() == pb::REVIVE_LOCAL && m_Game.Get<ItemRules>().Take(character, Item::kReviveStone);

    // The order matters: the grave goes first, then HP and MP are filled, so that the description
    // sent below shows a living character with full values.
    pb::NotifyCharDisappear graveGone;
    graveGone.set_id(character.id);
    m_World.SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_CHAR_DISAPPEAR, graveGone);
    m_Game.SetProperty(character, pb::ECurrentHP, character.stats.maxHp);
    m_Game.SetProperty(character, pb::ECurrentMP, character.stats.maxMp);

    // Also before a map change: only this message shows the player's figure again.
    pb::NotifyCharRevive revival;
    *revival.mutable_charinfo() = m_World.Describe(character);
    m_World.SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, revival);
    m_Game.Raise(&Events::OnRevived, character);

    // Any change of map comes last, after the instance where the character died has had its
    // messages. A local revival with a stone stays put, and one without a stone goes home.
    if (request.revive_type() == pb::REVIVE_PREMAP) {
        m_World.SendBack(character);
    } else if (!onTheSpot) {
        m_World.SendHome(character);
    }
}

// Whoever left the game dead wakes at home.
void LifeRules::OnEntering(Character& character) {
    if (!IsDead(character)) return;
    character.Data().set_hp(character.stats.maxHp);
    m_World.SendHome(character);
}

void LifeRules::OnTick(double seconds) {
    m_SincePulse += seconds;
    const int pulses = static_cast<int>(m_SincePulse / kPulse);
    if (pulses == 0) return;
    // Keeps the remainder for the next tick: 2.4 seconds give 2 pulses and leave 0.4.
    m_SincePulse -= pulses * kPulse;
    for (Character* character : m_Game.Characters()) {
        if (character->onMap && !IsDead(*character)) Recover(*character, pulses);
    }
}

void LifeRules::Recover(Character& character, int pulses) {
    // The division drops fractions, and the added 1 lets even a small maximum recover. At 5
    // percent of 250 a pulse gives 1 + 12 = 13, and two pulses give 26.
    const auto share = [pulses](std::int64_t maximum, int percent) { return pulses * (1 + maximum * percent / 100); };
    const bool calm = m_Game.GetClock().Now() >= character.State<Wounds>().calmAt;
    m_Game.Give(character, pb::ECurrentHP, share(character.stats.maxHp, calm ? kHpAtRest : kHpInFight));
    m_Game.Give(character, pb::ECurrentMP, share(character.stats.maxMp, kMp));
}

}  // namespace Server
