#pragma once

#include <optional>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoEquipUpgrade.pb.h"
#include "Proxy/Forge/ForgeText.h"
#include "Store/UpgradeTables.h"
#include "VekMVC/Proxy.h"

class IntensifyCostFence;
class IntensifyFence;

/// Runs the forge (stars, grooves and inlay) and the combining of gems. It checks the materials before it asks; the
/// money and the outcome are the server's affair.
class IntensifyProxy : public VekMVC::Proxy, public Vek::Singleton<IntensifyProxy> {
public:
    IntensifyProxy();

    void Active_IntensifyEquip(const pb::ItemLoc& loc);
    /// Into the piece that is in the forge.
    void DoFillEquipGroove(const pb::ItemLoc& gemLoc) const;
    void Active_GemComposite(const pb::ItemLoc& loc);

    void onChangeMap() override { m_OpenedFromBag = false; }
    void onLogout() override { m_OpenedFromBag = false; }

private:
    using Notification = VekMVC::Notification;

    void RegisterProtocol();
    void RegisterObservers();
    static int CountInBag(int itemId);
    /// Tells the player when it is not so.
    static bool HasMaterial(const Store::ItemCount& material);
    /// For "have/need".
    static Rgb3 ColorOfCount(const Store::ItemCount& material);
    void ReturnToBag();
    /// Body: an item id.
    static void ViewItemKind(const Notification& itemId);

    // The forge: IntensifyProxyEquip.cpp
    /// Null when the piece is gone, or is not in the item table.
    const pb::ItemData* GetEquip() const;
    /// Hosts the page and puts the piece on it. Without a piece it does nothing and gives null.
    const pb::ItemData* ShowPage(IntensifyFence& page) const;
    static void ShowCost(IntensifyCostFence& page, const Store::ItemCount& material, int money);
    void UI_Intensify_Exit();
    void UI_Intensify_Page(const Notification& page);
    void ViewEquip() const;
    void UI_IntensifyUpgrade_Click_Equip() { ViewEquip(); }
    void UI_IntensifyGroove_Click_Equip() { ViewEquip(); }
    void UI_IntensifyInlay_Click_Equip() { ViewEquip(); }

    void RefreshUpgrade() const;
    void UI_IntensifyUpgrade_Click_Consume(const Notification& itemId) { ViewItemKind(itemId); }
    void UI_IntensifyUpgrade_Upgrade();
    static void Req_UpgradeEquip(const pb::ItemLoc& loc);
    void handleResponseUpgradeEquip(const pb::ResponseUpgradeEquip& response);

    void RefreshGroove() const;
    /// Shows the tooltip of the gem in that groove; false when there is none.
    bool ViewGroove(int tag) const;
    void UI_IntensifyGroove_Click_Slot(const Notification& tag);
    void UI_IntensifyGroove_Click_Consume(const Notification& itemId) { ViewItemKind(itemId); }
    void UI_IntensifyGroove_Open();
    static void Req_AddEquipGroove(const pb::ItemLoc& loc);
    void handleResponseAddEquipGroove(const pb::ResponseAddEquipGroove& response);

    void RefreshInlay() const;
    void UI_IntensifyInlay_Click_Slot(const Notification& tag);
    bool CB_EmptySlot(void* index);
    bool CB_EmptySlot_Destroy(void* index);
    static void Req_FillEquipGroove(const pb::ItemLoc& equipLoc, const pb::ItemLoc& stuffLoc);
    void Req_RemoveEquipJewel(int index, bool destroy) const;
    void handleResponseFillEquipGroove(const pb::ResponseFillEquipGroove& response);
    void handleResponseRemoveEquipJewel(const pb::ResponseRemoveEquipJewel& response);

    // Combining: IntensifyProxyGems.cpp
    /// Null once the chosen slot holds something else.
    const pb::ItemData* GetGem() const;
    const Store::GemCompositeInfo* GetRecipe() const;
    void RefreshComposite();
    void UI_GemComposite_Click_Exit();
    void UI_GemComposite_Click_Target(const Notification& itemId) { ViewItemKind(itemId); }
    void UI_GemComposite_Click_Consume(const Notification& index);
    void UI_GemComposite_Go();
    static void Req_UpgradeJewel(const pb::ItemLoc& loc);
    void handleResponseUpgradeJewel(const pb::ResponseUpgradeJewel& response);

    pb::ItemLoc m_EquipLoc;
    pb::ItemLoc m_GemLoc;
    /// What lay at `m_GemLoc` when it was chosen.
    std::optional<int> m_GemItemId;
    bool m_OpenedFromBag = false;
};
