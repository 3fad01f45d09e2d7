/*
 * Tracks learnt skills and their cooldowns. Levels are in the character's records, while the times
 * at which skills are ready again are in its state, as readings of the game clock. Record writes a
 * skill's entry for teaching, learning and entering alike, and works out the remaining cooldown
 * each time. OnCast sets the times that CheckCast and Record read through SecondsToReady.
 */
#include "Server/Rules/SkillRules.h"

#include <algorithm>
#include <cmath>

#include "Server/Rules/ItemRules.h"
#include "Store/SkillTables.h"

namespace Server {
namespace {

/// The client starts a cooldown when it sends the cast, so its next one may arrive that much early.
constexpr double kCooldownSlack = 0.5;

struct Cooldowns {
    std::map<int, double> readyAt;
};

int BasicAttackOf(const Character& character) {
    // Integer division gives each pair of races one attack: 1000 for races 0 and 1, 2000 for 2 and
    // 3.
    return 1000 * (1 + character.base.race() / 2);
}

auto FindSkill(auto& skills, int skillId) {
    return std::find_if(skills.begin(), skills.end(), [=](const auto& skill) { return skill.skill_id() == skillId; });
}

}  // namespace

SkillRules::SkillRules(Game& game) : Feature(game) {
    Handle(pb::MSG_SKILL, pb::OP_LEARN_SKILL, &SkillRules::OnLearn);
}

int SkillRules::LevelOf(const Character& character, int skillId) {
    const auto& skills = character.records.skills();
    const auto found = FindSkill(skills, skillId);
    return found != skills.end() ? found->level() : 0;
}

void SkillRules::Teach(Character& character, int skillId, int level) {
    if (level > 0) {
        pb::NotifyUpdateSkill update;
        *update.mutable_data() = Record(character, skillId, level);
        return m_Game.Send(character, pb::MSG_SKILL, pb::OP_UPDATE_SKILL, update);
    }
    auto& skills = *character.records.mutable_skills();
    const auto found = FindSkill(skills, skillId);
    if (found == skills.end()) return;
    pb::NotifyRemoveSkill removal;
    removal.set_skill_id(skillId);
    // The level has to be read before the erasure, which invalidates the iterator.
    removal.set_skill_level(found->level());
    skills.erase(found);
    m_Game.Send(character, pb::MSG_SKILL, pb::OP_REMOVE_SKILL, removal);
}

const pb::SkillData& SkillRules::Record(Character& character, int skillId, int level) {
    auto& skills = *character.records.mutable_skills();
    const auto found = FindSkill(skills, skillId);
    // Adds an entry only when there is none, so a skill is not listed twice.
    pb::SkillData& record = found != skills.end() ? *found : *skills.Add();
    record.set_skill_id(skillId);
    record.set_level(level);
    // The record holds milliseconds: 2.5 seconds become 2500.
    record.set_cd_time(std::lround(1000 * SecondsToReady(character, skillId)));
    return record;
}

double SkillRules::SecondsToReady(Character& character, int skillId) {
    // A skill not cast yet gets 0 from the map's operator[]. The lower bound turns times already
    // past into 0 instead of a negative wait.
    return std::max(character.State<Cooldowns>().readyAt[skillId] - m_Game.GetClock().Now(), 0.0);
}

// The basic attack is known from the start, and the book of the first real skill lies in the bag.
void SkillRules::OnCreated(Character& character) {
    const int basicAttack = BasicAttackOf(character);
    Teach(character, basicAttack, 1);
    // The table is keyed by id and level, so race 3 gets the book for level 1 of skill 2001.
    if (const auto* first = m_Game.Table<Store::SkillInfo>().Item({basicAttack + 1, 1})) {
        m_Game.Get<ItemRules>().Give(character, first->bookItem);
    }
}

void SkillRules::OnEntering(Character& character) {
    // Refreshes the cooldowns. Record finds an entry for each of these ids and adds none, so the
    // list does not grow while it is walked.
    for (const pb::SkillData& skill : character.records.skills()) Record(character, skill.skill_id(), skill.level());
}

void SkillRules::CheckCast(Character& caster, const Store::SkillInfo& skill, bool& allowed) {
    // A character with level 3 may cast levels 1 to 3. The flag is only ever lowered here, so a
    // refusal already made stands.
    const bool isKnown = skill.level <= LevelOf(caster, skill.id) && skill.kind != Store::SkillInfo::kPassive;
    if (!isKnown || SecondsToReady(caster, skill.id) > kCooldownSlack) allowed = false;
}

void SkillRules::OnCast(Character& caster, const Store::SkillInfo& skill) {
    caster.State<Cooldowns>().readyAt[skill.id] = m_Game.GetClock().Now() + skill.cooldownMs / 1000.0;
}

std::optional<pb::ResponseLearnSkill> SkillRules::OnLearn(Character& character, const pb::RequestLearnSkill& request) {
    ItemRules& items = m_Game.Get<ItemRules>();
    const pb::ItemData* item = request.loc().pkg() == kBag ? items.Find(character, request.loc()) : nullptr;
    const auto* book = item ? m_Game.Table<Store::SkillBookInfo>().Item(item->item_id()) : nullptr;
    const auto* skill = book ? m_Game.Table<Store::SkillInfo>().Item({book->skillId, book->skillLevel}) : nullptr;
    // A missing item, book or skill arrives here as null. The book must be for exactly the next
    // level: 1 for an unlearnt skill, 3 for one known at level 2.
    if (!skill || !(skill->raceMask & (1 << character.base.race())) || character.Level() < skill->levelReq ||
        skill->level != LevelOf(character, skill->id) + 1) {
        m_Game.ShowMessage(character, "You cannot learn from that.");
        return std::nullopt;
    }
    // The book is used up only after every check has passed. The item pointer must not be used
    // from here on, as its stack may be gone.
    items.TakeAt(character, request.loc(), 1);
    pb::ResponseLearnSkill answer;
    *answer.mutable_data() = Record(character, skill->id, skill->level);
    return answer;
}

}  // namespace Server
