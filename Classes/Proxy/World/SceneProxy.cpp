/*
 * Connects server messages, the revive dialog's buttons and the end of a cross-map walk to their
 * handlers, and answers questions about the units on the map. The constructor does all the wiring
 * once. After that, handlers keep the records by id, and lookups here read them without changing
 * anything. onChangeMap empties this state, and AfterLoadScene then supplies the new map's id, on
 * which the PK rules depend.
 */
#include "Proxy/World/SceneProxy.h"

#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Map/BigMapProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Script/ScriptProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Scene/Behave/MoveBehaves.h"
#include "Scene/Unit/LeadController.h"
#include "Store/MapTables.h"
#include "UI/Hud/RevivePanel.h"

// The registered name is "CharacterProxy", not the class's own, so code that needs the name should
// take it from ProxyName.
SceneProxy::SceneProxy() : Proxy(ProxyName) {
    RegisterProtocol();
    RegisterUIEvent();
    RegisterSceneEvent();
}

// Requests come first, then handlers. Some codes appear in both halves. Moves, stops and attacks
// use the same message type both ways, while OP_CHAR_REVIVE goes out as RequestCharRevive and
// comes in as NotifyCharRevive. A new code needs an entry in each half that it uses, under the
// right group: attacks belong to MSG_FIGHT, the rest to MSG_GAMEDATA.
void SceneProxy::RegisterProtocol() {
    RegisterRequest<pb::MsgCharMove>(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE);
    RegisterRequest<pb::MsgCharStopMove>(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE);
    RegisterRequest<pb::RequestCharRevive>(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE);
    RegisterRequest<pb::RequestGetGoHomeMoney>(pb::MSG_GAMEDATA, pb::OP_SCENE_GET_GOHOME_MONEY);
    RegisterRequest<pb::RequestGoHome>(pb::MSG_GAMEDATA, pb::OP_SCENE_GO_HOME);
    RegisterRequest<pb::RequestDuplicateVoteResult>(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_VOTE_RESULT);
    RegisterRequest<pb::RequestDuplicateExit>(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_EXIT);
    RegisterRequest<pb::RequestCrossMapPath>(pb::MSG_GAMEDATA, pb::OP_CROSSMAP_PATH);
    RegisterRequest<pb::MsgCharAttackMonster>(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_MONSTER);
    RegisterRequest<pb::MsgCharAttackChar>(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR);

    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, &SceneProxy::handleNotifyCreateChar);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_CHAR, &SceneProxy::handleNotifyRemoveChar);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, &SceneProxy::handleMsgCharMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, &SceneProxy::handleMsgCharStopMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_MONSTER, &SceneProxy::handleNotifyCreateMonster);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_MONSTER, &SceneProxy::handleNotifyRemoveMonster);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_MONSTER_MOVE, &SceneProxy::handleNotifyMonsterMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_MONSTER_STOP_MOVE, &SceneProxy::handleNotifyMonsterStopMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_NPC, &SceneProxy::handleNotifyCreateNpc);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_NPC, &SceneProxy::handleNotifyRemoveNpc);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_NPC_MOVE, &SceneProxy::handleNotifyNpcMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_NPC_STOP_MOVE, &SceneProxy::handleNotifyNpcStopMove);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_MONSTER_DEAD, &SceneProxy::handleNotifyMonsterDead);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_MONSTER_DISAPPEAR, &SceneProxy::handleNotifyMonsterDisappear);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_MONSTER_REVIVE, &SceneProxy::handleNotifyMonsterRevive);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, &SceneProxy::handleNotifyCharDead);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CHAR_DISAPPEAR, &SceneProxy::handleNotifyCharDisappear);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, &SceneProxy::handleNotifyCharRevive);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CHAR_LEVELUP, &SceneProxy::handleNotifyCharLevel);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CREATE_JUMP_POINT, &SceneProxy::handleNotifyCreateJumpPoint);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CHAR_CHANGE_MAP, &SceneProxy::handleNotifyCharChangeMap);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_UPDATE_CHAR_PROPERTY, &SceneProxy::handleNotifySceneUpdateCharProperty);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_UPDATE_MONSTER_PROPERTY,
                &SceneProxy::handleNotifySceneUpdateMonsterProperty);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_SCENE_GET_GOHOME_MONEY, &SceneProxy::handleResponseGetGoHomeMoney);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_DUPLICATE_VOTE, &SceneProxy::handleNotifyDuplicateVote);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_CROSSMAP_PATH, &SceneProxy::handleResponseCrossMapPath);
    BindHandler(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_MONSTER, &SceneProxy::handleMsgCharAttackMonster);
    BindHandler(pb::MSG_FIGHT, pb::OP_CHAR_ATTACK_CHAR, &SceneProxy::handleMsgCharAttackChar);
    BindHandler(pb::MSG_FIGHT, pb::OP_MONSTER_ATTACK_CHAR, &SceneProxy::handleNotifyMonsterAttackChar);
}

void SceneProxy::RegisterUIEvent() {
    Observe(RevivePanel::REQ_REVIVE_HOME, &SceneProxy::UI_ReviveHome);
    Observe(RevivePanel::REQ_REVIVE_LOCAL, &SceneProxy::UI_ReviveLocal);
    Observe(RevivePanel::REQ_REVIVE_PREMAP, &SceneProxy::UI_RevivePreMap);
}

void SceneProxy::RegisterSceneEvent() {
    // Sent by the walking behaviour rather than by a panel or the server.
    Observe(MoveCrossMapBehave::BEHAVE_MOVECROSSMAP_ARRIVE, &SceneProxy::Behave_MoveCrossMap_Arrive);
}

// Ids belong to one map, so nothing kept by id may survive the change. A key left in m_Graves, for
// instance, would make CreateGravestone skip a grave on the new map. Record pointers handed out
// earlier are invalid after this.
void SceneProxy::onChangeMap() {
    m_Characters.clear();
    m_Monsters.clear();
    m_Npcs.clear();
    m_JumpPoints.clear();
    m_Graves.clear();
    m_DeathTasks.clear();
    m_LeadDead = false;
    // Until AfterLoadScene sets the new id, PkMode finds no PK unless the table has a row for map
    // 0.
    m_MapId = 0;
    ClearFightingUnit();
}

// The pointer leads to the stored record, so use it at once and do not keep it: removing the
// record or changing the map ends its life.
const pb::MapCharInfo* SceneProxy::GetMapCharacter(uint32_t id) const {
    return FindRecord(m_Characters, id);
}

const pb::MapMonsterInfo* SceneProxy::GetMapMonster(uint32_t id) const {
    return FindRecord(m_Monsters, id);
}

const pb::MapNpcInfo* SceneProxy::GetMapNpc(uint32_t id) const {
    return FindRecord(m_Npcs, id);
}

// Country alone decides, whatever the map's PK mode. A character that is not on record is no
// enemy.
bool SceneProxy::IsCharEnemy(uint32_t id) const {
    const pb::MapCharInfo* character = GetMapCharacter(id);
    return character && character->country() != CharInfoProxy::Instance()->charBase.country();
}

// A monster or character without a record counts as dead, just like one whose health is 0.
bool SceneProxy::IsUnitAlive(const UnitKEY& key) const {
    const auto alive = [](const auto* record) { return record && record->curhp() > 0; };
    if (key.type == UNIT_TYPE_MONSTER) return alive(GetMapMonster(key.id));
    // NPCs and other types have no health to check here, so they count as alive even when the id
    // is unknown.
    if (key.type != UNIT_TYPE_CHAR) return true;
    // Has to come before the record lookup: the lead's health is read from its own data, so the
    // answer does not depend on a map record.
    if (LeadController::Instance()->IsLead(key)) return CharInfoProxy::Instance()->charData.hp() > 0;
    return alive(GetMapCharacter(key.id));
}

// A map that is missing from the table is treated as one without PK.
int SceneProxy::PkMode() const {
    const Store::MapInfo* map = MapReader::Find(m_MapId);
    return map ? map->pkMode : Store::MapInfo::kNoPk;
}

bool SceneProxy::IsArbitraryPKMap() const {
    return PkMode() == Store::MapInfo::kFreePk;
}

// Missions go first: when AfterDialogWithNPC returns true, the talk is used up and the NPC's own
// function does not open. Otherwise at most one of the branches below runs, since func() has a
// single value, and a value such as 5 opens nothing.
void SceneProxy::InteractiveWithNPC(uint32_t id) {
    const pb::MapNpcInfo* npc = GetMapNpc(id);
    if (!npc || MissionProxy::Instance()->AfterDialogWithNPC({id, UNIT_TYPE_NPC})) return;
    if (npc->func() == NPC_FUNC_BIGMAP) BigMapProxy::Instance()->Active_BigMapPanel();
    if (npc->func() == NPC_FUNC_SHOP) ItemProxy::Instance()->Active_ShopPanel(npc->id(), "");
    if (npc->func() == NPC_FUNC_DIALOG) ScriptProxy::Instance()->Req_OpenNpcDialog(npc->id());
}
