// The lead's attacks going out, and everybody's hits coming in.

#include "ProtoCommon/ProtoFight.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Say.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Unit/LeadController.h"
#include "Store/MapTables.h"

namespace {

/// Wards off other players.
constexpr int kProtectionBuff = 17;

// Fills in the skill alone; the caller adds the targets to the message.
template <class Message>
Message AttackWith(const SkillMainKey& skill) {
    Message message;
    message.mutable_attack_info()->set_skill_id(skill.id);
    message.mutable_attack_info()->set_skill_level(skill.level);
    return message;
}

}  // namespace

// Without a valid main opponent this falls back on the first of the attacked monsters. The result
// is still invalid when there are none, so callers have to check it.
UnitKEY SceneProxy::GetFightingUnit() const {
    return m_FightingUnit.IsValid() || m_AttackedMonsters.empty() ? m_FightingUnit : *m_AttackedMonsters.begin();
}

// Both go together: with monsters left in the set, GetFightingUnit would still name one of them.
void SceneProxy::ClearFightingUnit() {
    m_FightingUnit = UnitKEY::s_InvalidUnitKey;
    m_AttackedMonsters.clear();
}

// Sorts the targets by type into two messages, since each message carries one kind. Returns true
// when at least one was sent; FightBehave::Attack starts the swing and the cool-down on that
// answer.
bool SceneProxy::Req_CharAttackUnits(const std::vector<UnitKEY>& targets, const SkillMainKey& skill) {
    auto onMonsters = AttackWith<pb::MsgCharAttackMonster>(skill);
    auto onCharacters = AttackWith<pb::MsgCharAttackChar>(skill);
    UnitKEY chosen;
    bool metProtection = false;
    for (const UnitKEY& target : targets) {
        if (target.type == UNIT_TYPE_CHAR) {
            // One such enemy calls off the whole attack, monsters included, as nothing has been
            // sent yet.
            if (PkMode() == Store::MapInfo::kNoPk && IsCharEnemy(target.id)) {
                Say(WorldText::NoPkHere);
                return false;
            }
            // A protected character is passed over and the others are still attacked. Skipping
            // here also keeps it from becoming the fighting unit below.
            if (SkillProxy::Instance()->IsCharHasBuff(target.id, kProtectionBuff)) {
                metProtection = true;
                continue;
            }
            onCharacters.add_target_list()->set_id(static_cast<int>(target.id));
        } else if (target.type == UNIT_TYPE_MONSTER) {
            onMonsters.add_target_list()->set_id(static_cast<int>(target.id));
        }
        // The selected target becomes the main opponent. Other monsters are kept as its possible
        // successors, other characters are not.
        if (IsSelected(target)) {
            chosen = target;
        } else if (target.type == UNIT_TYPE_MONSTER) {
            m_AttackedMonsters.insert(target);
        }
    }
    // If the selected unit was not among the targets, the earlier fighting unit stays.
    if (chosen.IsValid() && !LeadController::Instance()->IsLead(chosen)) m_FightingUnit = chosen;

    const bool hitsMonsters = !onMonsters.target_list().empty();
    const bool hitsCharacters = !onCharacters.target_list().empty();
    if (hitsMonsters) SendCmd(onMonsters);
    if (hitsCharacters) SendCmd(onCharacters);
    // With one protected and one open character the attack goes out without a message. With a
    // protected character and a monster, the monster is attacked and the message still appears.
    if (metProtection && !hitsCharacters) Say(WorldText::TargetProtected);
    return hitsMonsters || hitsCharacters;
}

// Serves all three attack messages, which share the fields read here. The ids in them carry no
// unit type, so each handler supplies the types.
template <class Attack>
void SceneProxy::ShowAttack(const Attack& attack, UnitType attackerType, UnitType targetType) {
    UnitAdmin* units = UnitAdmin::Instance();
    const UnitKEY attacker{attack.attack_info().id(), attackerType};
    const SkillMainKey skill{attack.attack_info().skill_id(), attack.attack_info().skill_level()};

    if (LeadController::Instance()->IsLead(attacker)) {
        // Its swing was shown when the request went out.
        SkillProxy::Instance()->ResetSkillCoolDown(skill.id);
    } else {
        std::vector<UnitKEY> targets;
        for (const pb::TargetInfo& hit : attack.target_list()) targets.emplace_back(hit.id(), targetType);
        units->DoFightAttackerResult(attacker, targets, skill);
    }
    for (const pb::TargetInfo& hit : attack.target_list()) {
        const UnitKEY target{hit.id(), targetType};
        TakeHit(target, hit);
        // The percentage is cut off, not rounded: 45 of 200 is 22.5 and gives 22.
        units->DoFightTargetResult(target, attacker, skill, hit.damage(), HpPercent(hit.curhp(), hit.maxhp()),
                                   hit.misss(), hit.critical());
        if (IsSelected(target)) MainProxy::RefreshHeadView(target, /*withBuffs=*/false);
    }
}

// The lead is charged with the damage, while the others take over the remaining HP that the server
// sent. A target without a record is passed over. A monster never reaches the character branch,
// where its id could match somebody else.
void SceneProxy::TakeHit(const UnitKEY& target, const pb::TargetInfo& hit) {
    if (LeadController::Instance()->IsLead(target)) {
        CharInfoProxy::Instance()->LeadCharacterDamage(hit.damage());
    } else if (target.type == UNIT_TYPE_MONSTER) {
        if (pb::MapMonsterInfo* monster = FindRecord(m_Monsters, target.id)) monster->set_curhp(hit.curhp());
    } else if (pb::MapCharInfo* character = FindRecord(m_Characters, target.id)) {
        character->set_curhp(hit.curhp());
    }
}

void SceneProxy::handleMsgCharAttackMonster(const pb::MsgCharAttackMonster& attack) {
    ShowAttack(attack, UNIT_TYPE_CHAR, UNIT_TYPE_MONSTER);
}

void SceneProxy::handleMsgCharAttackChar(const pb::MsgCharAttackChar& attack) {
    ShowAttack(attack, UNIT_TYPE_CHAR, UNIT_TYPE_CHAR);
}

void SceneProxy::handleNotifyMonsterAttackChar(const pb::NotifyMonsterAttackChar& attack) {
    ShowAttack(attack, UNIT_TYPE_MONSTER, UNIT_TYPE_CHAR);
}
