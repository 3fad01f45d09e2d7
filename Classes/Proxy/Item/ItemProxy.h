#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoItem.pb.h"
#include "Proxy/Item/FItemContainer.h"
#include "Proxy/Item/ItemText.h"
#include "Proxy/Item/Trade.h"
#include "VekMVC/Proxy.h"

class ItemViewPanel;

namespace Store {
struct ItemInfo;
}

/// The player's items and all that is done with them. The packages change only on the server's word. Each section
/// below has a source file of its own.
class ItemProxy : public VekMVC::Proxy, public Vek::Singleton<ItemProxy> {
public:
    using Notification = VekMVC::Notification;

    ItemProxy();

    void onChangeMap() override { m_DropItems.clear(); }
    void onLogout() override;

    // Packages. A number without a package gives null or 0.

    void AfterEnterGameItemInfos(const pb::CharBinaryData& records);
    const FItemContainer* GetPackage(int pkg) const;
    const pb::ItemData* GetItem(int pkg, int slot) const;
    const pb::ItemData* GetItem_ByItemId(int pkg, int itemId) const;
    int GetItemCount_ByItemId(int pkg, int itemId) const;
    /// The first item of one of these types.
    const pb::ItemData* GetItem_ByFilter(int pkg, const std::set<int>& types) const;
    /// The first `limit` pieces in the bag that can be decomposed and are no better than what is worn.
    std::vector<const pb::ItemData*> FilterEquipFromBag(int maxRarity, size_t limit) const;
    /// The ability of all that the lead wears.
    int GetSelfAbility() const;
    void HintGainItem(int itemId, int count);

    // Views. Each does nothing while its grid is not shown.

    void RefreshBag();
    /// Blanks the other items, and makes them untouchable.
    void RefreshBag_ByBind(bool bound);
    /// Lists only the items of these types, one after another.
    void RefreshBag_ByFilter(const std::set<int>& types);
    /// Whichever of the three suits the window that has the bag page.
    void RefreshBag_AttachType();
    void RefreshEquip(bool onlyIfDirty) { RefreshWorn(PACKAGE_EQUIP, onlyIfDirty); }
    void RefreshAvatar(bool onlyIfDirty) { RefreshWorn(PACKAGE_AVATAR, onlyIfDirty); }
    void RefreshSafe();
    void RefreshPackage(int pkg);
    /// Redraws nothing.
    void SetPackagePage(int pkg, int page);
    void AfterLevelUp();

    // Windows

    void UI_Quick_Bag();
    /// Until the bag closes, its items offer to be shown in chat.
    void Active_BagPanel_ForChatShow();
    // `opener` names the window to return to.
    void Active_SafePanel(const std::string& opener);
    void OpenMall(const std::string& opener);

    // Tooltip

    /// Shows the tooltip without any button, and returns it for the caller to offer actions. An item that the table
    /// lacks shows nothing and gives null.
    static ItemViewPanel* ShowItemView(int itemId);
    static ItemViewPanel* ShowItemView(const pb::ItemData& item);
    /// Fills the tooltip, shown or not. `item` may be null.
    static void RefreshItemViewInfo(const pb::ItemData* item, const Store::ItemInfo* row);

    // Actions

    /// The item of a package that the tooltip was opened on.
    const pb::ItemData* GetViewItem() const { return GetItem(m_View.pkg(), m_View.slot()); }
    const Store::ItemInfo* GetViewItemTable() const;
    void UI_ItemView_Exit();

    // Requests

    /// Puts on an item of the bag, or takes off a worn one.
    static void Req_EquipItem(int pkg, int slot);
    void Req_UseItem(int pkg, int slot) const;
    static void Req_DecomposeItems(const std::vector<pb::ItemLoc>& locs);
    static void Req_RemoteOpenEquipRepair();

    // Shop

    /// `npcId` is 0 away from any merchant; `opener` names the window to return to.
    void Active_ShopPanel(int npcId, const std::string& opener);
    /// The server sends the goods unasked.
    void Active_GuildShopPanel() { ShowEmptyShop(); }
    void RefreshShop() const;

    // Drops

    /// Null when nothing lies on that tile.
    const pb::DropItemInfo* GetDropItem(int x, int y) const;
    /// Puts the picture of what lies on that tile on the map.
    void ShowDropItem(int x, int y) const;

private:
    using Callback = bool (ItemProxy::*)(void*);

    struct ViewAction {
        ItemText title;
        Callback run;
    };

    void RegisterProtocolEvent();
    void RegisterUIEvent();
    // Answers whose every effect arrives in other messages.
    void handleNotifyCharDropItem() {}
    void handleNotifyPickupItem() {}
    void handleResponseUseItem() {}
    void handleResponseBuyStoreItem() {}

    // Packages
    FItemContainer* FindPackage(int pkg);
    /// The slots from `count` on are locked. A number without a package does nothing.
    void SetPackageMaxCount(int pkg, int count);
    void handleNotifyAddItem(const pb::NotifyAddItem& notice);
    void handleNotifyRemoveItem(const pb::NotifyRemoveItem& notice);
    void handleNotifyReplaceItem(const pb::NotifyReplaceItem& notice);
    void handleNotifyRefreshPackage(const pb::NotifyRefreshPackage& notice);
    void AnnounceIfGained(const pb::ItemData& item);
    void AfterPackagesChanged();

    // Views
    void RefreshWorn(int pkg, bool onlyIfDirty);
    void UI_Bag_PageItems(const Notification& page);
    void UI_Safe_PageItem(const Notification& page);
    void UI_Equip_ClickPage(const Notification& page);

    // Windows
    void UI_Exit_Bag();
    void UI_Bag_Safe();
    void UI_Bag_ShowAuction();
    void UI_Bag_ShowDecompose();
    void UI_Exit_Safe();
    static void Req_GetSafeItems();

    // Actions
    void UI_Bag_ClickItem(const Notification& slot);
    void UI_Equip_ClickItem(const Notification& slot);
    void UI_Safe_ClickItem(const Notification& slot);
    void UI_Decompose_ClickItem(const Notification& slot);
    void UI_ItemView_Decompose() { CB_ViewItem_Decompose(nullptr); }
    bool CB_ViewItem_Decompose(void*);
    /// Makes that item the viewed one and shows its tooltip; null when there is none to show.
    ItemViewPanel* ViewItem(int pkg, int slot);
    /// None, one or two.
    void OfferActions(const std::vector<ViewAction>& actions);
    /// What an item in the bag offers beside the window that has the bag page; none when that is the bag's own.
    std::optional<std::vector<ViewAction>> ActionsBesideWindow() const;
    std::vector<ViewAction> ActionsInBag(const Store::ItemInfo& row);
    /// The viewed piece's second action, after putting on or taking off.
    std::vector<ViewAction> WithUpkeep(ViewAction first);
    /// Opens the keypad; `withNumber` gets what the player enters.
    void AskAmount(int initial, int maximum, Callback withNumber);
    /// Runs `withNumber` with 1 for a single item, and for a stack with what the player then enters.
    void AskAmountOfViewItem(Callback withNumber);
    /// How most actions end.
    bool CloseView();
    bool CB_ViewItem_Equip(void*);
    bool CB_ViewItem_UnEquip(void*);
    bool CB_ViewItem_Intensify(void*);
    bool CB_ViewItem_Inlay(void*);
    bool CB_ViewItem_Composite(void*);
    bool CB_ViewItem_Use(void*);
    bool CB_ViewItem_Study(void*);
    bool CB_ViewItem_Qucik(void*);
    bool CB_Interaction_Cancel(void*);
    bool CB_ViewItem_Deposit(void*);
    bool CB_DepositItemWithNumber(void* count);
    static void Req_DepositItem(const pb::ItemLoc& loc, int count);
    bool CB_ViewItem_Withdraw(void*);
    bool CB_WithdrawItemWithNumber(void* count);
    static void Req_WithdrawItem(const pb::ItemLoc& loc, int count);
    bool CB_Auction_SellItem(void*);
    bool CB_Chat_Show(void*);
    bool CB_ConfirmDecomposeItem(void*);

    // Mail
    void UI_Mail_Write_Item();
    void UI_Mail_List_Item(const Notification& index);
    bool CB_ViewItem_MailSendItem(void*);
    bool CB_MailSendItemWithNumber(void* count);
    bool CB_ViewItem_MailTakeBack(void*);
    bool CB_ViewItem_MailTakeOut(void*);

    // Requests
    void handleResponseEquipItem(const pb::ResponseEquipItem& response);
    void UI_TrimItems();
    void UI_Shop_Trim();
    void UI_Safe_Trim();
    /// False when the slot is not locked.
    bool AskPriceIfLocked(int pkg, int slot) const;
    static void Req_GetBuyPackagePrice(int pkg, int count);
    void handleResponseGetBuyPackagePrice(const pb::ResponseGetBuyPackagePrice& response);
    bool CB_Package_UnLockSlot(void*);
    static void Req_BuyPackageSize(int pkg, int count);
    void handleResponseBuyPackageSize(const pb::ResponseBuyPackageSize& response);
    void handleResponseGetEquipRepairMoney(const pb::ResponseGetEquipRepairMoney& offer);
    bool CB_Confirm_Repair(void* type);
    static void Req_EquipRepair(pb::EquipRepairType type);
    void handleResponseEquipRepair(const pb::ResponseEquipRepair& response);
    bool CB_ViewItem_Renew(void*);
    static void Req_EquipGetResetExpiredCost(const pb::ItemLoc& loc);
    void handleResponseEquipGetResetExpiredCost(const pb::ResponseEquipGetResetExpiredCost& response);
    bool CB_Confirm_ReNew(void*);
    static void Req_EquipResetExpiredTime(const pb::ItemLoc& loc);
    void handleResponseEquipResetExpiredTime(const pb::ResponseEquipResetExpiredTime& response);

    // Shop
    static void Req_GetStoreItem(int npcId);
    void ShowEmptyShop();
    void UI_Exit_Shop();
    void handleResponseGetStoreItem(const pb::ResponseGetStoreItem& response);
    void RefreshBuyBack() const;
    void UI_Shop_ClickPage(const Notification& page);
    static void Req_BuybackGetItem();
    void UI_Shop_ClickGoods(const Notification& goods);
    /// The first entry for that item in the shop's list, or null.
    const pb::StoreItem* GetStoreItem(int itemId) const;
    /// Runs `withNumber` with 1 for an item that does not stack, and else with what the player then enters.
    void AskAmountToBuy(int itemId, Callback withNumber);
    bool CB_ViewItem_Buy(void*);
    bool CB_BuyItemWithNumber(void* count);
    static void Req_BuyStoreItem(int itemId, int count, int money);
    bool CB_ViewItem_BuyBack(void*);
    bool CB_BuyBackItemWithNumber(void* count);
    static void Req_BuybackBuyItem(const pb::ItemLoc& loc, int count);
    static std::vector<ViewAction> ActionsInShop(const Store::ItemInfo& row);
    bool CB_ViewItem_Sell(void*);
    bool CB_SellItemWithNumber(void* count);
    static void Req_SellItem(const pb::ItemLoc& loc, int count, int money);
    void handleResponseSellItem(const pb::ResponseSellItem& response);

    // Mall
    static void Req_GetCashShopItem();
    void UI_Main_Mall() { OpenMall(""); }
    void UI_Bag_ShowMall() { OpenMall("bag"); }
    void UI_Exit_Mall();
    void handleResponseGetCashShopItem(const pb::ResponseGetCashShopItem& response);
    void RefreshMall() const;
    void SetMallFilter(int& setting, const Notification& choice);
    void UI_Mall_Page(const Notification& tab) { SetMallFilter(m_Mall.filter.page, tab); }
    void UI_Mall_Page_Race(const Notification& tab) { SetMallFilter(m_Mall.filter.race, tab); }
    void UI_Mall_Page_Sex(const Notification& tab) { SetMallFilter(m_Mall.filter.sex, tab); }
    void UI_Mall_Select_Day(const Notification& day) { SetMallFilter(m_Mall.filter.day, day); }
    void UI_Mall_ClickGoods(const Notification& index);
    const Store::ItemInfo* ChosenMallRow() const;
    void UI_ItemView_TryOn();
    bool CB_ViewItem_BuyCashItem(void*);
    bool CB_BuyCashItemWithNumber(void* count);
    bool CB_ConfirmBuyCashItem(void*);
    /// False when the lead has the gold for the purchase being made.
    bool OfferChargeIfShort();
    bool CB_Dialog_ChargeAtOnce(void*);
    void Req_BuyCashShopItem() const;
    void handleResponseBuyCashShopItem(const pb::ResponseBuyCashShopItem& response);
    bool CB_ViewItem_SendCashItem(void*);
    void UI_SendItem_Click_Count();
    bool CB_SendItemWithNumber(void* count);
    void UI_SendItem_Friend();
    void UI_SendItem_Send();
    bool CB_ConfirmSendCashItem(void*);
    void UI_SendItem_Exit();

    // Drops
    void handleNotifyCreateDropItem(const pb::NotifyCreateDropItem& notice);
    void handleNotifyMonsterDropItem(const pb::NotifyMonsterDropItem& notice);
    void handleNotifyDropItem(const pb::NotifyDropItem& notice);
    void handleNotifyRemoveItemFromMap(const pb::NotifyRemoveItemFromMap& notice);
    void SceneDropItem(const pb::DropItemInfo& drop, float delay);
    /// Scatters, near that tile, an item that is taken at once.
    static void SingleDropItem(const pb::DropItemInfo& drop, Point fromTile);
    void UI_Quick_PickUp();
    static void Req_PickupItem(Point tile);
    void UI_ItemView_DiscardItem();
    bool CB_ViewItem_Discard(void*);
    bool CB_ConfirmDropItem(void* count);
    static void Req_CharDropItem(const pb::ItemLoc& loc, int count, Point tile);

    FItemContainer m_Equip;
    FItemContainer m_Avatar;
    FItemContainer m_Bag;
    FItemContainer m_Safe;
    FItemContainer m_BuyBack;
    /// In game time. It lies ahead while hints are queued.
    double m_LastGainHintTime = 0;

    pb::ItemLoc m_View;
    pb::ItemLoc m_Renew;
    pb::ResponseGetBuyPackagePrice m_UnlockOffer;
    bool m_ChatShowMode = false;
    std::string m_SafeOpener;
    ShopState m_Shop;
    MallState m_Mall;

    /// By tile index.
    std::map<int, pb::DropItemInfo> m_DropItems;
};
