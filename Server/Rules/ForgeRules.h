#pragma once

#include <optional>

#include "ProtoCommon/ProtoEquipUpgrade.pb.h"
#include "Server/Rules/ItemRules.h"

namespace Server {

/// Stars, grooves and gems, at the costs of the tables. A failed upgrade uses up its cost and leaves the piece as it
/// was.
class ForgeRules : public Feature {
public:
    explicit ForgeRules(Game& game);

private:
    pb::ResponseUpgradeEquip OnUpgrade(Character& smith, const pb::RequestUpgradeEquip& request);
    pb::ResponseAddEquipGroove OnAddGroove(Character& smith, const pb::RequestAddEquipGroove& request);
    pb::ResponseFillEquipGroove OnInlay(Character& smith, const pb::RequestFillEquipGroove& request);
    pb::ResponseRemoveEquipJewel OnRemoveGem(Character& smith, const pb::RequestRemoveEquipJewel& request);
    pb::ResponseUpgradeJewel OnCombine(Character& smith, const pb::RequestUpgradeJewel& request);

    /// A copy to work on; none unless a piece of equipment lies there.
    std::optional<pb::ItemData> PieceAt(Character& smith, const pb::ItemLoc& loc);
    /// All or nothing.
    bool Pay(Character& smith, const ItemRules::ItemCounts& materials, int money);

    ItemRules& m_Items;
};

}  // namespace Server
