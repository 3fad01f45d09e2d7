#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Scene/Object/SceneObjKey.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/UnitInfo.h"
#include "VekMVC/Proxy.h"

namespace pb {
class MsgCharAttackChar;
class MsgCharAttackMonster;
class NotifyMonsterAttackChar;
class TargetInfo;
}  // namespace pb

/// The client's copy of what the server says is on the map. It makes, moves and removes the units to match, and
/// reports the lead's moves and attacks. A record is stored before its unit exists, which waits for its textures.
class SceneProxy : public VekMVC::Proxy, public Vek::Singleton<SceneProxy> {
public:
    static constexpr const char* ProxyName = "CharacterProxy";

    /// `pb::MapNpcInfo::func`: what talking to an NPC opens.
    enum NpcFunction { NPC_FUNC_DIALOG = 0, NPC_FUNC_SHOP = 1, NPC_FUNC_BIGMAP = 10 };

    SceneProxy();

    void AfterLoadScene(int mapId) { m_MapId = mapId; }
    void onChangeMap() override;

    // What is on the map (SceneProxy.cpp). The records are null for an id that is not.
    const pb::MapCharInfo* GetMapCharacter(uint32_t id) const;
    const pb::MapMonsterInfo* GetMapMonster(uint32_t id) const;
    const pb::MapNpcInfo* GetMapNpc(uint32_t id) const;
    const std::map<uint32_t, pb::MapCharInfo>& GetMapCharacters() const { return m_Characters; }
    const std::map<uint32_t, pb::MapMonsterInfo>& GetMapMonsters() const { return m_Monsters; }
    const std::map<uint32_t, pb::MapNpcInfo>& GetMapNpcs() const { return m_Npcs; }
    const std::vector<pb::JumpPoint>& GetJumpPoints() const { return m_JumpPoints; }
    bool IsCharEnemy(uint32_t id) const;
    bool IsUnitAlive(const UnitKEY& key) const;
    bool IsArbitraryPKMap() const;
    /// From the news of the lead's death to that of its revival.
    bool IsLeadDead() const { return m_LeadDead; }
    void InteractiveWithNPC(uint32_t id);

    // Units (SceneProxyUnits.cpp)
    static std::string FormatCharName(StringArg name, int level);
    /// The race's first look, under the parts that the items in `looks` replace.
    static AvatarMap GetCharAvatars(int race, const google::protobuf::RepeatedField<int>& looks);
    void SetCharacterHeadInfoVisible(bool visible);
    void RemoveCharacter(uint32_t id);
    void RemoveMonster(uint32_t id);
    void RemoveNPC(uint32_t id);

    // Moves of the lead, in map pixels with y up (SceneProxyMove.cpp)
    void Req_CharMove(float x, float y, int direction, bool broadcast);
    void Req_CharMove(float x, float y, bool broadcast);
    void Req_StopMove(int id, float x, float y);

    // Fighting (SceneProxyFight.cpp)
    void SetFightingUnit(const UnitKEY& key) { m_FightingUnit = key; }
    /// The lead's target, or else a monster that it has hit beside its target.
    UnitKEY GetFightingUnit() const;
    bool HasFightingUnit() const { return GetFightingUnit().IsValid(); }
    void ClearFightingUnit();
    /// False when nothing was sent.
    bool Req_CharAttackUnits(const std::vector<UnitKEY>& targets, const SkillMainKey& skill);

    // Death (SceneProxyDeath.cpp)
    void CreateGravestone(const SceneObjKey& key, Point position);
    void RemoveGravestone(const SceneObjKey& key);
    void ClearPendingGrave(const UnitKEY& key);
    /// Opens the death dialog.
    void Active_RevivePanel();
    void Req_CharRevive(pb::ReviveType type);

    // Travel (SceneProxyTravel.cpp)
    void Req_GetGoHomeMoney();
    void Req_GoHome();
    void Req_DuplicateVoteResult(bool agree);
    void Req_DuplicateExit();
    /// `object_type` says what kind of target `id` is, and comes back as the tag of the walk.
    void Req_CrossMapPath(int object_type, int id);

private:
    void RegisterProtocol();
    void RegisterUIEvent();
    void RegisterSceneEvent();
    int PkMode() const;

    void handleNotifyCreateChar(const pb::NotifyCreateChar& notice);
    void handleNotifyCreateMonster(const pb::NotifyCreateMonster& notice);
    void handleNotifyCreateNpc(const pb::NotifyCreateNpc& notice);
    void handleNotifyRemoveChar(const pb::NotifyRemoveChar& notice);
    void handleNotifyRemoveMonster(const pb::NotifyRemoveMonster& notice);
    void handleNotifyRemoveNpc(const pb::NotifyRemoveNpc& notice);
    void handleNotifySceneUpdateCharProperty(const pb::NotifySceneUpdateCharProperty& notice);
    void handleNotifySceneUpdateMonsterProperty(const pb::NotifySceneUpdateMonsterProperty& notice);
    void handleNotifyCharLevel(const pb::NotifyCharLevel& notice);
    void CreateCharacter(const pb::MapCharInfo& record);
    void CreateMonster(const pb::MapMonsterInfo& record);
    void CreateNPC(const pb::MapNpcInfo& record);

    void handleMsgCharMove(const pb::MsgCharMove& move);
    void handleMsgCharStopMove(const pb::MsgCharStopMove& stop);
    void handleNotifyMonsterMove(const pb::NotifyMonsterMove& move);
    void handleNotifyMonsterStopMove(const pb::NotifyMonsterStopMove& stop);
    void handleNotifyNpcMove(const pb::NotifyNpcMove& move);
    void handleNotifyNpcStopMove(const pb::NotifyNpcStopMove& stop);

    void handleMsgCharAttackMonster(const pb::MsgCharAttackMonster& attack);
    void handleMsgCharAttackChar(const pb::MsgCharAttackChar& attack);
    void handleNotifyMonsterAttackChar(const pb::NotifyMonsterAttackChar& attack);
    template <class Attack>
    void ShowAttack(const Attack& attack, UnitType attackerType, UnitType targetType);
    void TakeHit(const UnitKEY& target, const pb::TargetInfo& hit);

    void handleNotifyCharDead(const pb::NotifyCharDead& notice);
    void handleNotifyMonsterDead(const pb::NotifyMonsterDead& notice);
    void handleNotifyCharDisappear(const pb::NotifyCharDisappear& notice);
    void handleNotifyMonsterDisappear(const pb::NotifyMonsterDisappear& notice);
    void handleNotifyCharRevive(const pb::NotifyCharRevive& notice);
    void handleNotifyMonsterRevive(const pb::NotifyMonsterRevive& notice);
    void StartDying(const UnitKEY& key, int attackerId, bool showRevive);
    void ReviveLead(const pb::MapCharInfo& record);
    void UI_ReviveHome();
    void UI_ReviveLocal();
    void UI_RevivePreMap();

    void handleNotifyCreateJumpPoint(const pb::NotifyCreateJumpPoint& notice);
    void handleNotifyCharChangeMap(const pb::NotifyCharChangeMap& notice);
    void handleResponseGetGoHomeMoney(const pb::ResponseGetGoHomeMoney& response);
    void handleNotifyDuplicateVote(const pb::NotifyDuplicateVote& notice);
    void handleResponseCrossMapPath(const pb::ResponseCrossMapPath& response);
    void Behave_MoveCrossMap_Arrive(const VekMVC::Notification& note);
    bool CB_GoHome(void*);
    bool CB_DuplicateVote(void* agree);

    std::map<uint32_t, pb::MapCharInfo> m_Characters;
    std::map<uint32_t, pb::MapMonsterInfo> m_Monsters;
    std::map<uint32_t, pb::MapNpcInfo> m_Npcs;
    std::vector<pb::JumpPoint> m_JumpPoints;
    std::set<SceneObjKey> m_Graves;
    std::map<UnitKEY, TaskKey> m_DeathTasks;
    bool m_LeadDead = false;
    int m_MapId = 0;
    UnitKEY m_FightingUnit;
    /// Emptied whenever the lead moves.
    std::set<UnitKEY> m_AttackedMonsters;
};
