#pragma once

#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Feature.h"

namespace Server {

class WorldRules;

/// Finding one's way: what is where on a map, the route to something on another, and the paid trip home.
class TravelRules : public Feature {
public:
    explicit TravelRules(Game& game);

private:
    pb::ResponseGetBigMapInfo OnMapInfo(Character& asker, const pb::RequestGetBigMapInfo& request);
    pb::ResponseCrossMapPath OnPath(Character& asker, const pb::RequestCrossMapPath& request);
    pb::ResponseGetGoHomeMoney OnFare(Character& asker, const pb::RequestGetGoHomeMoney& request);
    void OnGoHome(Character& traveller, const pb::RequestGoHome& request);

    WorldRules& m_World;
};

}  // namespace Server
