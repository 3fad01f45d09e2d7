#pragma once

#include "ProtoCommon/ProtoIdleFight.pb.h"
#include "Server/Feature.h"

namespace Server {

/// The levelled maps of the world map. Their levels open one after another: through each map in the order of the
/// table, and then all again on the harder difficulty. Each pays its awards the first time that it is cleared.
class MapLevelRules : public Feature {
public:
    explicit MapLevelRules(Game& game);

    /// `unlocked_maplevel` is the last level cleared on the map `unlocked_mapid`, or 0.
    static pb::BigMapData& ProgressOf(Character& character);

private:
    void OnCreated(Character& character) override;
    void OnEntered(Character& character) override { SendProgress(character); }
    void OnMapCleared(Character& victor, const Challenge& challenge) override;

    pb::ResponseEnterPveMap OnEnter(Character& character, const pb::RequestEnterPveMap& request);
    /// The levelled map with the next higher id; 0 when there is none.
    int MapAfter(int mapId) const;
    void Advance(pb::BigMapData& progress) const;
    void SendProgress(Character& character);
};

}  // namespace Server
