#pragma once

#include "Server/Feature.h"
#include "Server/World/Instance.h"

namespace Server {

class ItemRules;
class WorldRules;

/// What a monster leaves behind. The client cannot pick anything up, so loot lies there a moment to be seen and is
/// then collected for the killer; what does not fit into the bag waits for room until it rots.
class DropRules : public Feature {
public:
    explicit DropRules(Game& game);

    void Reward(Instance& instance, const Monster& monster, Character& killer);

private:
    void OnMapLoaded(Character& character) override;
    void OnTick(double seconds) override;

    std::optional<pb::NotifyCharDropItem> OnDiscard(Character& character, const pb::RequestCharDropItem& request);
    std::optional<pb::NotifyPickupItem> OnPickUp(Character& character, const pb::RequestPickupItem& request);

    std::vector<int> RollLoot(const Monster& monster, const Character& killer);
    bool Collect(const Drop& drop);

    WorldRules& m_World;
    ItemRules& m_Items;
};

}  // namespace Server
