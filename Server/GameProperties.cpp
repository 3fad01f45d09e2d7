/*
 * Reads, changes and reports a character's numbers and names. SetProperty limits a value, stores
 * it, tells the client, refreshes the stats if they depend on it and then raises
 * OnPropertyChanged; Give and Take go through it. GiveExp writes the experience itself, because a
 * gain can spill over into several levels, each handled by GainLevel. RefreshStats builds the
 * stats from BaseStats and the features' additions. Handlers run inside these calls, so a
 * character may have changed further by the time one returns.
 */
#include <algorithm>
#include <limits>

#include "Engine/Base/Log.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Game.h"
#include "Server/Growth.h"

namespace Server {
namespace {

/// Low enough that two amounts can be added without overflow.
constexpr std::int64_t kMaxWideValue = std::numeric_limits<std::int64_t>::max() / 2;

// Decides both the limit of a property and whether an update carries it in v64 or v32. It is a
// range test on the enum's numbers, so a property placed between these two becomes wide as well,
// and Store must then write the full value.
bool IsWide(pb::PropType property) {
    return (property >= pb::ECurExp && property <= pb::ESafeMoney) || property == pb::ETotalGold;
}

// The level and the attributes are what BaseStats reads, so a change to one of them makes the
// stats out of date.
bool FeedsStats(pb::PropType property) {
    return property == pb::ELevel || (property >= pb::EStr && property <= pb::EWiz);
}

// The limit for narrow properties keeps the cast in Store exact: 3000000000 becomes 2147483647
// instead of wrapping. Health and mana are limited by the current stats, so a higher maximum must
// be in place before they are raised to it.
std::int64_t MaximumOf(const Character& character, pb::PropType property) {
    switch (property) {
        case pb::ELevel: return kMaxLevel;
        case pb::ECurrentHP: return character.stats.maxHp;
        case pb::ECurrentMP: return character.stats.maxMp;
        default: return IsWide(property) ? kMaxWideValue : std::numeric_limits<int>::max();
    }
}

void Store(Character& character, pb::PropType property, std::int64_t value) {
    // This may cut off a large value, so the wide properties below store the 64-bit one instead.
    const int narrow = static_cast<int>(value);
    switch (property) {
        case pb::ELevel: return character.base.set_level(narrow);
        case pb::ECurExp: return character.base.set_exp(value);
        case pb::EGold: return character.base.set_gold(value);
        case pb::ECoin: return character.base.set_coin(value);
        case pb::EMoney: return character.base.set_money(value);
        case pb::ESafeMoney: return character.base.set_safemoney(value);
        case pb::ELevelupPoint: return character.Data().set_levelup_point(narrow);
        case pb::EStr: return character.Data().set_str(narrow);
        case pb::EDex: return character.Data().set_dex(narrow);
        case pb::EInt: return character.Data().set_intgent(narrow);
        case pb::ECon: return character.Data().set_con(narrow);
        case pb::EWiz: return character.Data().set_wiz(narrow);
        case pb::ECurrentHP: return character.Data().set_hp(narrow);
        case pb::ECurrentMP: return character.Data().set_mp(narrow);
        case pb::EPKCount: return character.Data().set_pkcount(narrow);
        case pb::ETotalGold: return character.Data().set_total_gold(value);
        case pb::EGuildCredits: character.guildCredits = narrow; return;
        default: Engine::LogError("The property {} cannot be set to a number", pb::PropType_Name(property));
    }
}

}  // namespace

std::int64_t Game::GetProperty(const Character& character, pb::PropType property) const {
    switch (property) {
        case pb::ELevel: return character.Level();
        case pb::ECurExp: return character.base.exp();
        case pb::EMaxExp: return ExpToLeave(character.Level());
        case pb::EGold: return character.base.gold();
        case pb::ECoin: return character.base.coin();
        case pb::EMoney: return character.base.money();
        case pb::ESafeMoney: return character.base.safemoney();
        case pb::ELevelupPoint: return character.Data().levelup_point();
        case pb::EStr: return character.Data().str();
        case pb::EDex: return character.Data().dex();
        case pb::EInt: return character.Data().intgent();
        case pb::ECon: return character.Data().con();
        case pb::EWiz: return character.Data().wiz();
        case pb::ECurrentHP: return character.Data().hp();
        case pb::ECurrentMP: return character.Data().mp();
        case pb::EPKCount: return character.Data().pkcount();
        case pb::ETotalGold: return character.Data().total_gold();
        case pb::EGuildCredits: return character.guildCredits;
        case pb::EMaxHP: return character.stats.maxHp;
        case pb::EMaxMP: return character.stats.maxMp;
        case pb::EAttackStrength: return character.stats.attack;
        case pb::EPhyDefenceStrength: return character.stats.physicalDefence;
        case pb::EMagicDefenceStrength: return character.stats.magicDefence;
        case pb::EMoveSpeed: return character.stats.moveSpeed;
        // Names and the chances, which are fractions, also end up here. As they read as 0, Take
        // refuses a positive amount of them.
        default: return 0;
    }
}

void Game::SendProperties(const Character& character, std::initializer_list<pb::PropType> properties) {
    pb::NotifyUpdateProperty update;
    // All the properties go out in one message, each in the field that suits its type: vf for
    // fractions, vs for names, v64 or v32 for whole numbers.
    for (const pb::PropType property : properties) {
        pb::PropData& entry = *update.add_props();
        entry.set_t(property);
        switch (property) {
            case pb::EHitChance: entry.set_vf(character.stats.hitChance); break;
            case pb::EDodgeChance: entry.set_vf(character.stats.dodgeChance); break;
            case pb::ECriticalHitChance: entry.set_vf(character.stats.criticalChance); break;
            case pb::ECriticalDodgeChance: entry.set_vf(character.stats.criticalDodgeChance); break;
            case pb::EMateName: entry.set_vs(character.mateName); break;
            case pb::EGuildName: entry.set_vs(character.guildName); break;
            default:
                const std::int64_t value = GetProperty(character, property);
                IsWide(property) ? entry.set_v64(value) : entry.set_v32(static_cast<std::uint32_t>(value));
        }
    }
    Send(character, pb::MSG_CHARDATA, pb::OP_UPDATE_PROPERTY, update);
}

void Game::SetProperty(Character& character, pb::PropType property, std::int64_t value) {
    value = std::clamp<std::int64_t>(value, 0, MaximumOf(character, property));
    // Setting the value that is already there sends and raises nothing, which also stops handlers
    // that keep setting the same value from calling each other forever. Clamping comes first, so
    // healing at full health counts as no change.
    if (value == GetProperty(character, property)) return;

    Store(character, property, value);
    SendProperties(character, {property});
    // Spending the last point passes 0, which hides the mark.
    if (property == pb::ELevelupPoint) SetPrompt(character, pb::PromptLevelupPoint, character.Data().levelup_point());
    // Refreshed before the event, so handlers of OnPropertyChanged already see stats that fit the
    // new level or attribute.
    if (FeedsStats(property)) RefreshStats(character);
    Raise(&Events::OnPropertyChanged, character, property);
}

void Game::SetProperty(Character& character, pb::PropType property, const std::string& name) {
    (property == pb::EMateName ? character.mateName : character.guildName) = name;
    // Names are not compared with the old one, so the client and the features are told even when
    // nothing differs.
    SendProperties(character, {property});
    Raise(&Events::OnPropertyChanged, character, property);
}

void Game::Give(Character& character, pb::PropType property, std::int64_t amount) {
    // Both the stored value and the amount are at most half of the 64-bit range, so the sum cannot
    // overflow before SetProperty limits it. With 180 of 200 hp, giving 50 asks for 230 and ends
    // at 200.
    if (amount > 0)
        SetProperty(character, property, GetProperty(character, property) + std::min(amount, kMaxWideValue));
}

bool Game::Take(Character& character, pb::PropType property, std::int64_t amount) {
    const std::int64_t owned = GetProperty(character, property);
    // The check stands before any change, so a refusal leaves no trace: 120 out of 100 fails and
    // 30 out of 100 leaves 70. An amount of 0 succeeds without a message.
    if (amount < 0 || amount > owned) return false;
    SetProperty(character, property, owned - amount);
    return true;
}

void Game::GiveExp(Character& character, std::int64_t amount) {
    if (amount <= 0) return;
    amount = std::min(amount, kMaxWideValue);

    // The gain goes out before the record changes, so the client hears of it ahead of the levels
    // that it brings.
    pb::NotifyUpdateProperty gain;
    pb::PropData& entry = *gain.add_props();
    entry.set_t(pb::EAddExp);
    entry.set_v64(amount);
    Send(character, pb::MSG_CHARDATA, pb::OP_UPDATE_PROPERTY, gain);

    // The record stays current throughout, since a feature may answer a new level with more experience.
    pb::CharBase& base = character.base;
    // Worked out anew at each use, because the level rises inside the loop.
    const auto needed = [&]() -> std::uint64_t { return ExpToLeave(base.level()); };
    base.set_exp(base.exp() + amount);
    // Level 1 with no experience gains 200: 60 go for level 2, 120 for level 3, and the remaining
    // 20 stay because level 3 needs 220.
    while (base.exp() >= needed() && base.level() < kMaxLevel) {
        // Paid before GainLevel, since afterwards needed() would give the price of the next level.
        base.set_exp(base.exp() - needed());
        GainLevel(character);
    }
    // This matters at the highest level, where the loop stops although experience is left over: it
    // is cut to the 288040 that level 120 asks for.
    base.set_exp(std::min(base.exp(), needed()));
    SendProperties(character, {pb::ECurExp});
    Raise(&Events::OnPropertyChanged, character, pb::ECurExp);
}

void Game::GainLevel(Character& character) {
    pb::NotifyCharLevel news;
    news.set_charid(character.id);
    // The news goes out before the record is raised, hence the added 1.
    news.set_charlevel(character.Level() + 1);
    Send(character, pb::MSG_GAMEDATA, pb::OP_CHAR_LEVELUP, news);
    // The character has just been told directly, so it is left out here.
    if (character.onMap) SendToMap(character.base.mapid(), pb::MSG_GAMEDATA, pb::OP_CHAR_LEVELUP, news, &character);

    // This also refreshes the stats, so the refill below reaches the maximum of the new level.
    Give(character, pb::ELevel, 1);
    Give(character, pb::ELevelupPoint, kPointsPerLevel);
    // A character at 0 hp stays there; gaining a level does not revive it.
    if (character.Data().hp() > 0) {
        SetProperty(character, pb::ECurrentHP, character.stats.maxHp);
        SetProperty(character, pb::ECurrentMP, character.stats.maxMp);
    }
    Raise(&Events::OnLevelGained, character);
}

void Game::RefreshStats(Character& character) {
    // Starting from the base values each time keeps bonuses from piling up over repeated calls.
    Stats stats = BaseStats(character);
    // The features add to the same local object in turn, while character.stats still holds the old
    // values. A handler must not call RefreshStats here, as that would start another round within
    // this one.
    Raise(&Events::AddStats, character, stats);
    // SetProperty clamps health and mana between 0 and these maxima, and std::clamp needs an upper
    // bound that is not below the lower.
    stats.maxHp = std::max(stats.maxHp, 1);
    stats.maxMp = std::max(stats.maxMp, 0);
    character.stats = stats;

    pb::CharData& data = character.Data();
    // Written directly, without OnPropertyChanged. A maximum that falls from 250 to 200 takes 250
    // hp down to 200, while one that rises leaves hp alone.
    data.set_hp(std::min(data.hp(), stats.maxHp));
    data.set_mp(std::min(data.mp(), stats.maxMp));
    SendProperties(character, {pb::EMaxExp, pb::EMaxHP, pb::EMaxMP, pb::ECurrentHP, pb::ECurrentMP, pb::EAttackStrength,
                               pb::EPhyDefenceStrength, pb::EMagicDefenceStrength, pb::EMoveSpeed, pb::EHitChance,
                               pb::EDodgeChance, pb::ECriticalHitChance, pb::ECriticalDodgeChance});
    Raise(&Events::OnStatsChanged, character);
}

}  // namespace Server
