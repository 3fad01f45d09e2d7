#include "Proxy/World/SceneProxy.h"

#include "Engine/Base/Log.h"
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"

namespace {

constexpr int kNoPk = 0;
constexpr int kFreePk = 2;
constexpr int kTextNoPkHere = 295;
constexpr float kGraveScale = 0.8f;

template <class Record>
const Record* FindRecord(const std::map<uint32_t, Record>& records, uint32_t id) {
    const auto found = records.find(id);
    return found != records.end() ? &found->second : nullptr;
}

/// The server counts y from the top of the map.
template <class Message>
Message MessageAt(float x, float y) {
    Message message;
    message.set_x(TruncateToInt(x));
    message.set_y(TruncateToInt(MapData::Instance()->GetMapContentSize().height - y));
    return message;
}

template <class Message>
Message AttackWith(const SkillMainKey& skill) {
    Message message;
    message.mutable_attack_info()->set_skill_id(skill.id);
    message.mutable_attack_info()->set_skill_level(skill.level);
    return message;
}

}  // namespace

SceneProxy::SceneProxy() : Proxy(ProxyName) {
    RegisterRequest<pb::MsgCharMove>(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE);
    RegisterRequest<pb::MsgCharStopMove>(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE);
    RegisterRequest<pb::MsgCharAttackMonster>(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_MONSTER);
    RegisterRequest<pb::MsgCharAttackChar>(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR);
}

void SceneProxy::onChangeMap() {
    m_Characters.clear();
    m_Monsters.clear();
    m_Npcs.clear();
    m_Graves.clear();
    m_MapId = 0;
    m_FightingUnit = UnitKEY::s_InvalidUnitKey;
    m_AttackedMonsters.clear();
}

const pb::MapCharInfo* SceneProxy::GetMapCharacter(uint32_t id) const {
    return FindRecord(m_Characters, id);
}

const pb::MapMonsterInfo* SceneProxy::GetMapMonster(uint32_t id) const {
    return FindRecord(m_Monsters, id);
}

const pb::MapNpcInfo* SceneProxy::GetMapNpc(uint32_t id) const {
    return FindRecord(m_Npcs, id);
}

void SceneProxy::RemoveCharacter(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_CHAR};
    m_Characters.erase(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    if (m_FightingUnit == key) m_FightingUnit = UnitKEY::s_InvalidUnitKey;
}

void SceneProxy::RemoveMonster(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_MONSTER};
    m_Monsters.erase(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    m_AttackedMonsters.erase(key);
    if (m_FightingUnit == key) m_FightingUnit = m_AttackedMonsters.empty() ? UnitKEY{} : *m_AttackedMonsters.begin();
}

void SceneProxy::RemoveNPC(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_NPC};
    m_Npcs.erase(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    if (m_FightingUnit == key) m_FightingUnit = UnitKEY::s_InvalidUnitKey;
}

void SceneProxy::InteractiveWithNPC(uint32_t id) {
    if (const pb::MapNpcInfo* npc = GetMapNpc(id)) Engine::LogInfo("talking to NPC {}", npc->npcid());
}

void SceneProxy::Req_CharMove(float x, float y, int direction, bool broadcast) {
    m_AttackedMonsters.clear();
    auto request = MessageAt<pb::MsgCharMove>(x, y);
    request.set_move_type(pb::MOVE_TYPE_JOYSTICK);
    request.set_direction(direction);
    request.set_broadcast(broadcast);
    SendCmd(request);
}

void SceneProxy::Req_CharMove(float x, float y, bool broadcast) {
    m_AttackedMonsters.clear();
    auto request = MessageAt<pb::MsgCharMove>(x, y);
    request.set_move_type(pb::MOVE_TYPE_CLICK);
    request.set_broadcast(broadcast);
    SendCmd(request);
}

// The server knows the sender, so the id is not sent.
void SceneProxy::Req_StopMove(int /*id*/, float x, float y) {
    SendCmd(MessageAt<pb::MsgCharStopMove>(x, y));
}

bool SceneProxy::IsCharEnemy(uint32_t id) const {
    const pb::MapCharInfo* character = GetMapCharacter(id);
    return character && character->country() != CharInfoProxy::Instance()->charBase.country();
}

bool SceneProxy::IsUnitAlive(const UnitKEY& key) const {
    const auto alive = [](const auto* record) { return record && record->curhp() > 0; };
    if (key.type == UNIT_TYPE_MONSTER) return alive(GetMapMonster(key.id));
    if (key.type != UNIT_TYPE_CHAR) return true;
    if (LeadController::Instance()->IsLead(key)) return CharInfoProxy::Instance()->charData.hp() > 0;
    return alive(GetMapCharacter(key.id));
}

int SceneProxy::PkMode() const {
    const Store::MapInfo* map = MapReader::Find(m_MapId);
    return map ? map->pkMode : kNoPk;
}

bool SceneProxy::IsArbitraryPKMap() const {
    return PkMode() == kFreePk;
}

UnitKEY SceneProxy::GetFightingUnit() const {
    return m_FightingUnit.IsValid() || m_AttackedMonsters.empty() ? m_FightingUnit : *m_AttackedMonsters.begin();
}

bool SceneProxy::Req_CharAttackUnits(const std::vector<UnitKEY>& targets, const SkillMainKey& skill) {
    auto onMonsters = AttackWith<pb::MsgCharAttackMonster>(skill);
    auto onCharacters = AttackWith<pb::MsgCharAttackChar>(skill);
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    UnitKEY chosen;
    for (const UnitKEY& target : targets) {
        if (target.type == UNIT_TYPE_CHAR && PkMode() == kNoPk && IsCharEnemy(target.id)) {
            MainProxy::ShowCommonString(TextById(kTextNoPkHere));
            return false;
        }
        if (target.type == UNIT_TYPE_CHAR) onCharacters.add_target_list()->set_id(static_cast<int>(target.id));
        if (target.type == UNIT_TYPE_MONSTER) onMonsters.add_target_list()->set_id(static_cast<int>(target.id));
        if (selected && selected->GetKey() == target) {
            chosen = target;
        } else if (target.type == UNIT_TYPE_MONSTER) {
            m_AttackedMonsters.insert(target);
        }
    }
    if (chosen.IsValid() && !LeadController::Instance()->IsLead(chosen)) m_FightingUnit = chosen;

    if (onMonsters.target_list_size() > 0) SendCmd(onMonsters);
    if (onCharacters.target_list_size() > 0) SendCmd(onCharacters);
    return onMonsters.target_list_size() + onCharacters.target_list_size() > 0;
}

void SceneProxy::CreateGravestone(const SceneObjKey& key, Point position) {
    if (!m_Graves.insert(key).second) return;
    SceneObjAdmin* objects = SceneObjAdmin::Instance();
    objects->CreateSceneObj(key, "UI/sceneobj/grave.png", position, kGraveScale, false, "", Engine::kWhite);
    objects->CreateEffectEx(EFFECT_GRAVE, MapData::Instance()->GetOrderParent(), position);
}
