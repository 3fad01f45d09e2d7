#pragma once

#include <map>
#include <memory>
#include <optional>

#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Feature.h"
#include "Server/World/Instance.h"

namespace Server {

Point PositionOf(const Character& character);
inline bool IsDead(const Character& character) {
    return character.Data().hp() <= 0;
}

/// `pb::MapNpcInfo::func`: what talking to an NPC opens. An NPC's unit has the id of its table row.
int FunctionOfNpc(int npcId);

/// Who is on which map and where: shows characters, NPCs and jump points to each other, and follows their moves.
class WorldRules : public Feature {
public:
    explicit WorldRules(Game& game);

    /// Null for a map that does not exist.
    const MapLayout* Layout(int mapId);
    /// Null unless the character is `onMap`.
    Instance* InstanceOf(Character& character);
    std::vector<Character*> CharactersIn(const Instance& instance);
    /// Those in which a player is.
    std::vector<std::shared_ptr<Instance>> ActiveInstances();
    void SendTo(const Instance& instance, int type, int op, const Message& message, const Character* except = nullptr);
    pb::MapCharInfo Describe(Character& character) const;

    /// To a map's start, unless a position is given. False, changing nothing, for an unknown map or a dead character.
    bool Teleport(Character& character, int mapId, std::optional<Point> position = {});
    /// Takes the living players of a party to the start of one instance: a new one for a dungeon or a levelled map.
    bool Enter(const std::vector<Character*>& party, const Challenge& challenge);
    void SendHome(Character& character);
    /// To the shared map that the character was on before this one; home when there is none.
    void SendBack(Character& character);

private:
    void OnWorldReady() override;
    void OnMapLoaded(Character& character) override;
    void OnLeft(Character& character) override;
    void OnStatsChanged(Character& character) override;
    void OnPropertyChanged(Character& character, int property) override;

    void OnMove(Character& walker, const pb::MsgCharMove& request);
    void OnStop(Character& walker, const pb::MsgCharStopMove& request);
    /// False when the position is off the map, or a jump point has taken the walker away.
    bool StepTo(Character& walker, Point position);
    void Stroll(Character& resident, Point home);

    std::shared_ptr<Instance> Open(const Challenge& challenge);
    void Transfer(Character& character, std::shared_ptr<Instance> instance, Point position);
    void ShowMap(Character& character, const Instance& instance);
    void ShowCondition(Character& character, bool withLooks);
    void Withdraw(Character& character);

    std::map<int, std::optional<MapLayout>> m_Layouts;
    std::map<int, std::shared_ptr<Instance>> m_SharedInstances;
};

}  // namespace Server
