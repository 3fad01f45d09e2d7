/*
 * Improves equipment and gems against payment. A handler looks up the piece or gem and the table
 * row for the next step, takes the cost through Pay, changes a copy of the piece and writes it
 * back with Put. Until that last call the stored piece is untouched, so a handler can refuse at
 * any point before it.
 */
#include "Server/Rules/ForgeRules.h"

#include <algorithm>

namespace Server {

ForgeRules::ForgeRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_UPGRADE, &ForgeRules::OnUpgrade);
    Handle(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_ADD_GROOVE, &ForgeRules::OnAddGroove);
    Handle(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_FILL_GROOVE, &ForgeRules::OnInlay);
    Handle(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_REMOVE_JEWEL, &ForgeRules::OnRemoveGem);
    Handle(pb::MSG_EQUIPUPGRADE, pb::OP_JEWEL_UPGRADE, &ForgeRules::OnCombine);
}

std::optional<pb::ItemData> ForgeRules::PieceAt(Character& smith, const pb::ItemLoc& loc) {
    const pb::ItemData* item = m_Items.Find(smith, loc);
    if (!item || !m_Game.Table<Store::EquipInfo>().Item(item->item_id())) return std::nullopt;
    // A copy, because Pay and TakeAt go on to change the same storage that Find points into.
    return *item;
}

bool ForgeRules::Pay(Character& smith, const ItemRules::ItemCounts& materials, int money) {
    const auto has = [&](const Store::ItemCount& need) { return m_Items.Count(smith, need.itemId) >= need.count; };
    // The materials are counted before the money is taken, and the money goes before the
    // materials, so a shortage of either costs nothing.
    if (!std::ranges::all_of(materials, has)) return false;
    if (!m_Game.Take(smith, pb::EMoney, money)) {
        m_Game.ShowMessage(smith, "You have too little money.");
        return false;
    }
    return std::ranges::all_of(
        materials, [&](const Store::ItemCount& need) { return m_Items.Take(smith, need.itemId, need.count); });
}

pb::ResponseUpgradeEquip ForgeRules::OnUpgrade(Character& smith, const pb::RequestUpgradeEquip& request) {
    auto piece = PieceAt(smith, request.equip_loc());
    // The row is that of the star to be reached: a piece with 4 stars needs row 5. Without such a
    // row the piece is at its highest, and the request is refused.
    const auto* next = piece ? m_Game.Table<Store::EquipUpgradeInfo>().Item(piece->equip_info().star() + 1) : nullptr;
    const Store::ItemCount* material = next ? next->CostFor(m_Items.Row(piece->item_id())->rarity) : nullptr;
    // The order matters: the chance is rolled only after Pay has succeeded, so bad luck still
    // costs the full price. `successRate` is in percent, so 35 becomes 0.35.
    if (!material || !Pay(smith, {*material}, next->money) || !m_Game.Chance(next->successRate / 100.0)) {
        return Result<pb::ResponseUpgradeEquip>(kRefused);
    }
    piece->mutable_equip_info()->set_star(next->level);
    m_Items.Put(smith, request.equip_loc().pkg(), *piece);
    return {};
}

pb::ResponseAddEquipGroove ForgeRules::OnAddGroove(Character& smith, const pb::RequestAddEquipGroove& request) {
    auto piece = PieceAt(smith, request.equip_loc());
    const auto* next =
        piece ? m_Game.Table<Store::EquipGrooveInfo>().Item(piece->equip_info().grooves_size() + 1) : nullptr;
    if (!next || !Pay(smith, {{next->itemId, next->count}}, next->money)) {
        return Result<pb::ResponseAddEquipGroove>(kRefused);
    }
    // 0 marks an empty groove, which is what OnInlay searches for.
    piece->mutable_equip_info()->add_grooves(0);
    m_Items.Put(smith, request.equip_loc().pkg(), *piece);
    return {};
}

pb::ResponseFillEquipGroove ForgeRules::OnInlay(Character& smith, const pb::RequestFillEquipGroove& request) {
    auto piece = PieceAt(smith, request.equip_loc());
    const pb::ItemData* gem = m_Items.Find(smith, request.stuff_loc());
    if (!piece || !gem || !m_Game.Table<Store::GemAttributeInfo>().Item(gem->item_id())) {
        return Result<pb::ResponseFillEquipGroove>(kRefused);
    }
    auto& grooves = *piece->mutable_equip_info()->mutable_grooves();
    const auto empty = std::find(grooves.begin(), grooves.end(), 0);
    // Tested before the gem leaves the bag, so a piece without a free groove does not use it up.
    if (empty == grooves.end()) return Result<pb::ResponseFillEquipGroove>(kRefused);
    *empty = m_Items.TakeAt(smith, request.stuff_loc(), 1)->item_id();
    m_Items.Put(smith, request.equip_loc().pkg(), *piece);
    return {};
}

pb::ResponseRemoveEquipJewel ForgeRules::OnRemoveGem(Character& smith, const pb::RequestRemoveEquipJewel& request) {
    auto piece = PieceAt(smith, request.equip_loc());
    const int index = request.index();
    const bool isGroove = piece && index >= 0 && index < piece->equip_info().grooves_size();
    // 0 stands for three cases alike: no piece, an index out of range and an empty groove.
    const int gemId = isGroove ? piece->equip_info().grooves(index) : 0;
    // Unless the gem is to be destroyed, it must find a place in the bag before its groove is
    // cleared; with a full bag it stays in the piece.
    if (gemId == 0 || (!request.destroy() && !m_Items.Give(smith, gemId))) {
        return Result<pb::ResponseRemoveEquipJewel>(kRefused);
    }
    piece->mutable_equip_info()->set_grooves(index, 0);
    m_Items.Put(smith, request.equip_loc().pkg(), *piece);
    return {};
}

pb::ResponseUpgradeJewel ForgeRules::OnCombine(Character& smith, const pb::RequestUpgradeJewel& request) {
    // The gem at this place only selects the recipe. What is used up is the recipe's own list,
    // which Pay takes by item id.
    const pb::ItemData* gem = m_Items.Find(smith, request.loc());
    const auto* recipe = gem ? m_Game.Table<Store::GemCompositeInfo>().Item(gem->item_id()) : nullptr;
    if (!recipe) return Result<pb::ResponseUpgradeJewel>(kRefused);
    // Asked before Pay, since Give comes only after the cost is gone. The bag is judged as it
    // stands, with the materials still in it.
    if (!m_Items.HasRoom(smith, ItemRules::ItemCounts{{recipe->targetId, 1}})) {
        m_Game.ShowMessage(smith, "Make room in your bag for the new gem.");
        return Result<pb::ResponseUpgradeJewel>(kRefused);
    }
    const bool combined = Pay(smith, recipe->consume, recipe->money) && m_Items.Give(smith, recipe->targetId);
    return Result<pb::ResponseUpgradeJewel>(combined ? kSuccess : kRefused);
}

}  // namespace Server
