/*
 * Connects the forge and gem windows with the server and holds the helpers they share. The
 * constructor registers the request types and response handlers, then the notifications the panels
 * send. From there a click leads to a check of the materials in the bag, a request, and an answer
 * that comes back to its handler. ReturnToBag brings back the bag if the forge was opened from it.
 */
#include "Proxy/Forge/IntensifyProxy.h"

#include <utility>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Forge/GemCompositePanel.h"
#include "UI/Forge/IntensifyPages.h"
#include "UI/Forge/IntensifyPanel.h"
#include "UI/Item/BagPanel.h"

IntensifyProxy::IntensifyProxy() : Proxy("IntensifyProxy") {
    RegisterProtocol();
    RegisterObservers();
}

// All five operations share one message id and are told apart by the operation code. Each code
// appears twice, once to tie it to the request type and once to its handler; a new operation that
// expects an answer needs both.
void IntensifyProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestUpgradeEquip>(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_UPGRADE);
    RegisterRequest<pb::RequestAddEquipGroove>(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_ADD_GROOVE);
    RegisterRequest<pb::RequestFillEquipGroove>(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_FILL_GROOVE);
    RegisterRequest<pb::RequestRemoveEquipJewel>(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_REMOVE_JEWEL);
    RegisterRequest<pb::RequestUpgradeJewel>(pb::MSG_EQUIPUPGRADE, pb::OP_JEWEL_UPGRADE);

    BindHandler(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_UPGRADE, &IntensifyProxy::handleResponseUpgradeEquip);
    BindHandler(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_ADD_GROOVE, &IntensifyProxy::handleResponseAddEquipGroove);
    BindHandler(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_FILL_GROOVE, &IntensifyProxy::handleResponseFillEquipGroove);
    BindHandler(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_REMOVE_JEWEL, &IntensifyProxy::handleResponseRemoveEquipJewel);
    BindHandler(pb::MSG_EQUIPUPGRADE, pb::OP_JEWEL_UPGRADE, &IntensifyProxy::handleResponseUpgradeJewel);
}

void IntensifyProxy::RegisterObservers() {
    Observe(IntensifyPanel::UI_INTENSIFY_EXIT, &IntensifyProxy::UI_Intensify_Exit);
    Observe(IntensifyPanel::UI_INTENSIFY_PAGE, &IntensifyProxy::UI_Intensify_Page);
    Observe(IntensifyUpgradeFence::UI_INTENSIFY_UPGRADE_EQUIP_ITEM, &IntensifyProxy::UI_IntensifyUpgrade_Click_Equip);
    Observe(IntensifyUpgradeFence::UI_INTENSIFY_UPGRADE_CONSUME_ITEM,
            &IntensifyProxy::UI_IntensifyUpgrade_Click_Consume);
    Observe(IntensifyUpgradeFence::UI_INTENSIFY_UPGRADE_UPGRADE, &IntensifyProxy::UI_IntensifyUpgrade_Upgrade);
    Observe(IntensifyGrooveFence::UI_INTENSIFY_GROOVE_EQUIP_ITEM, &IntensifyProxy::UI_IntensifyGroove_Click_Equip);
    Observe(IntensifyGrooveFence::UI_INTENSIFY_GROOVE_CONSUME_ITEM, &IntensifyProxy::UI_IntensifyGroove_Click_Consume);
    Observe(IntensifyGrooveFence::UI_INTENSIFY_GROOVE_SLOT_ITEM, &IntensifyProxy::UI_IntensifyGroove_Click_Slot);
    Observe(IntensifyGrooveFence::UI_INTENSIFY_GROOVE_OPEN, &IntensifyProxy::UI_IntensifyGroove_Open);
    Observe(IntensifyInlayFence::UI_INTENSIFY_INLAY_EQUIP_ITEM, &IntensifyProxy::UI_IntensifyInlay_Click_Equip);
    Observe(IntensifyInlayFence::UI_INTENSIFY_INLAY_SLOT_ITEM, &IntensifyProxy::UI_IntensifyInlay_Click_Slot);
    Observe(GemCompositePanel::UI_GEM_COMPOSITE_EXIT, &IntensifyProxy::UI_GemComposite_Click_Exit);
    Observe(GemCompositePanel::UI_GEM_COMPOSITE_TARGET_ITEM, &IntensifyProxy::UI_GemComposite_Click_Target);
    Observe(GemCompositePanel::UI_GEM_COMPOSITE_CONSUME_ITEM, &IntensifyProxy::UI_GemComposite_Click_Consume);
    Observe(GemCompositePanel::UI_GEM_COMPOSITE_GO, &IntensifyProxy::UI_GemComposite_Go);
}

// Counts the bag alone; items in other packages do not count as material.
int IntensifyProxy::CountInBag(int itemId) {
    return ItemProxy::Instance()->GetItemCount_ByItemId(PACKAGE_BAG, itemId);
}

// Having exactly the needed count is enough. A failed check also speaks to the player, so it
// belongs to an action they asked for and not to drawing a page.
bool IntensifyProxy::HasMaterial(const Store::ItemCount& material) {
    if (CountInBag(material.itemId) >= material.count) return true;
    Say(ForgeText::TooFewMaterials);
    return false;
}

// Uses the same limit as HasMaterial without the message: with 3 needed, a count of 2 is red and 3
// is white.
Rgb3 IntensifyProxy::ColorOfCount(const Store::ItemCount& material) {
    return CountInBag(material.itemId) < material.count ? Rgb3{255, 64, 64} : Engine::kWhite;
}

void IntensifyProxy::ViewItemKind(const Notification& itemId) {
    ItemProxy::ShowItemView(Vek::PtrToInt(itemId.getBody()));
}

void IntensifyProxy::ReturnToBag() {
    // Reads the flag and clears it in one step, so a second call does nothing until the window is
    // opened from the bag again.
    if (!std::exchange(m_OpenedFromBag, false)) return;
    // The bag is shown first and then its items, equipment, avatar, properties and money are
    // redrawn, as work in the forge may have changed them.
    UIAdmin::SetVisible<BagPanel>(true);
    ItemProxy::Instance()->RefreshBag();
    ItemProxy::Instance()->RefreshEquip(true);
    ItemProxy::Instance()->RefreshAvatar(true);
    CharInfoProxy::Instance()->RefreshBagProperty();
    CharInfoProxy::Instance()->RefreshBagMoney();
}
