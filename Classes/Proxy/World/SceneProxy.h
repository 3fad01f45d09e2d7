#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "Scene/Object/SceneObjKey.h"
#include "Scene/Unit/UnitKey.h"
#include "VekMVC/Proxy.h"

/// The client's copy of what the server says is on the map. It also reports the lead's moves and attacks.
class SceneProxy : public VekMVC::Proxy, public Vek::Singleton<SceneProxy> {
public:
    static constexpr const char* ProxyName = "CharacterProxy";

    SceneProxy();

    void AfterLoadScene(int mapId) { m_MapId = mapId; }
    void onChangeMap() override;

    // The server's records; null for an id that is not on the map.
    const pb::MapCharInfo* GetMapCharacter(uint32_t id) const;
    const pb::MapMonsterInfo* GetMapMonster(uint32_t id) const;
    const pb::MapNpcInfo* GetMapNpc(uint32_t id) const;
    void RemoveCharacter(uint32_t id);
    void RemoveMonster(uint32_t id);
    void RemoveNPC(uint32_t id);
    /// Called when the lead has walked up to an NPC.
    void InteractiveWithNPC(uint32_t id);

    // Moves of the lead, in map pixels with y up.
    void Req_CharMove(float x, float y, int direction, bool broadcast);
    void Req_CharMove(float x, float y, bool broadcast);
    void Req_StopMove(int id, float x, float y);

    bool IsCharEnemy(uint32_t id) const;
    bool IsUnitAlive(const UnitKEY& key) const;
    bool IsArbitraryPKMap() const;
    void SetFightingUnit(const UnitKEY& key) { m_FightingUnit = key; }
    /// The lead's target, or else a monster that it has hit beside its target.
    UnitKEY GetFightingUnit() const;
    bool HasFightingUnit() const { return GetFightingUnit().IsValid(); }
    /// False when nothing was sent.
    bool Req_CharAttackUnits(const std::vector<UnitKEY>& targets, const SkillMainKey& skill);
    void CreateGravestone(const SceneObjKey& key, Point position);

private:
    int PkMode() const;

    std::map<uint32_t, pb::MapCharInfo> m_Characters;
    std::map<uint32_t, pb::MapMonsterInfo> m_Monsters;
    std::map<uint32_t, pb::MapNpcInfo> m_Npcs;
    std::set<SceneObjKey> m_Graves;
    int m_MapId = 0;
    UnitKEY m_FightingUnit;
    /// Emptied whenever the lead moves.
    std::set<UnitKEY> m_AttackedMonsters;
};
