#include "Proxy/Item/ItemProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/DecomposePanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Item/SafePanel.h"
#include "UI/Mail/MailListFence.h"
#include "UI/Mail/MailWriteFence.h"

ItemProxy::ItemProxy() : Proxy("ItemProxy") {
    m_Bag.pageSize = BagFence::kCellCount;
    m_Safe.pageSize = SafePanel::kCellCount;
    RegisterProtocolEvent();
    RegisterUIEvent();
}

void ItemProxy::RegisterProtocolEvent() {
    RegisterRequest<pb::RequestCharDropItem>(pb::MSG_ITEM, pb::OP_CHAR_DROP_ITEM);
    RegisterRequest<pb::RequestPickupItem>(pb::MSG_ITEM, pb::OP_PICKUP_ITEM);
    RegisterRequest<pb::RequestEquipItem>(pb::MSG_ITEM, pb::OP_EQUIP_ITEM);
    RegisterRequest<pb::RequestSortPackage>(pb::MSG_ITEM, pb::OP_SORT_PACKAGE);
    RegisterRequest<pb::RequestGetBuyPackagePrice>(pb::MSG_ITEM, pb::OP_GET_BUY_PACKAGE_PRICE);
    RegisterRequest<pb::RequestBuyPackageSize>(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE);
    RegisterRequest<pb::RequestUseItem>(pb::MSG_ITEM, pb::OP_USE_ITEM);
    RegisterRequest<pb::RequestGetSafeItems>(pb::MSG_ITEM, pb::OP_SAFE_GET_ITEMS);
    RegisterRequest<pb::RequestDepositMoney>(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_MONEY);
    RegisterRequest<pb::RequestWithdrawMoney>(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_MONEY);
    RegisterRequest<pb::RequestDepositItem>(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_ITEM);
    RegisterRequest<pb::RequestWithdrawItem>(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_ITEM);
    RegisterRequest<pb::RequestRemoteOpenEquipRepair>(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_REMOTE_OPEN);
    RegisterRequest<pb::RequestEquipRepair>(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR);
    RegisterRequest<pb::RequestEquipGetResetExpiredCost>(pb::MSG_ITEM, pb::OP_EQUIP_GET_RESET_EXPIRED_COST);
    RegisterRequest<pb::RequestEquipResetExpiredTime>(pb::MSG_ITEM, pb::OP_EQUIP_RESET_EXPIRED_TIME);
    RegisterRequest<pb::RequestDecomposeItem>(pb::MSG_ITEM, pb::OP_DECOMPOSE_ITEMS);

    BindHandler(pb::MSG_ITEM, pb::OP_CHAR_DROP_ITEM, &ItemProxy::handleAcknowledgement);
    BindHandler(pb::MSG_ITEM, pb::OP_PICKUP_ITEM, &ItemProxy::handleAcknowledgement);
    BindHandler(pb::MSG_ITEM, pb::OP_USE_ITEM, &ItemProxy::handleAcknowledgement);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_ITEM, &ItemProxy::handleResponseEquipItem);
    BindHandler(pb::MSG_ITEM, pb::OP_CREATE_DROP_ITEM, &ItemProxy::handleNotifyCreateDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_MONSTER_DROP_ITEM, &ItemProxy::handleNotifyMonsterDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REMOVE_ITEM_FROM_MAP, &ItemProxy::handleNotifyRemoveItemFromMap);
    BindHandler(pb::MSG_ITEM, pb::OP_DROP_ITEMS, &ItemProxy::handleNotifyDropItem);
    BindHandler(pb::MSG_ITEM, pb::OP_ADD_ITEM, &ItemProxy::handleNotifyAddItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REMOVE_ITEM, &ItemProxy::handleNotifyRemoveItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REPLACE_ITEM, &ItemProxy::handleNotifyReplaceItem);
    BindHandler(pb::MSG_ITEM, pb::OP_REFRESH_PACKAGE, &ItemProxy::handleNotifyRefreshPackage);
    BindHandler(pb::MSG_ITEM, pb::OP_GET_BUY_PACKAGE_PRICE, &ItemProxy::handleResponseGetBuyPackagePrice);
    BindHandler(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE, &ItemProxy::handleResponseBuyPackageSize);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_GET_MONEY, &ItemProxy::handleResponseGetEquipRepairMoney);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR, &ItemProxy::handleResponseEquipRepair);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_GET_RESET_EXPIRED_COST, &ItemProxy::handleResponseEquipGetResetExpiredCost);
    BindHandler(pb::MSG_ITEM, pb::OP_EQUIP_RESET_EXPIRED_TIME, &ItemProxy::handleResponseEquipResetExpiredTime);
}

void ItemProxy::RegisterUIEvent() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_PICKUP, &ItemProxy::UI_Quick_PickUp);
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_BAG, &ItemProxy::UI_Quick_Bag);
    Observe(BagPanel::UI_EXIT_BAG, &ItemProxy::UI_Exit_Bag);
    Observe(BagPanel::UI_TRIM_ITEM, &ItemProxy::UI_TrimItems);
    Observe(BagPanel::UI_SHOW_AUCTION, &ItemProxy::UI_Bag_ShowAuction);
    Observe(BagPanel::UI_SHOW_SAFE, &ItemProxy::UI_Bag_Safe);
    Observe(BagPanel::UI_SHOW_DECOMPOSE, &ItemProxy::UI_Bag_ShowDecompose);
    Observe(EquipFence::UI_EQUIP_CLICK_ITEM, &ItemProxy::UI_Equip_ClickItem);
    Observe(EquipFence::UI_EQUIP_CLICK_PAGE, &ItemProxy::UI_Equip_ClickPage);
    Observe(BagFence::UI_BAG_CLICK_ITEM, &ItemProxy::UI_Bag_ClickItem);
    Observe(BagFence::UI_BAG_PAGE_ITEM, &ItemProxy::UI_Bag_PageItems);
    Observe(ItemViewPanel::UI_EXIT_ITEM_WIN, &ItemProxy::UI_ItemView_Exit);
    Observe(ItemViewPanel::UI_CLICKITEM_DISCARD, &ItemProxy::UI_ItemView_DiscardItem);
    Observe(ItemViewPanel::UI_CLICKITEM_DECOPOSE, &ItemProxy::UI_ItemView_Decompose);
    Observe(SafePanel::UI_SAFE_EXIT, &ItemProxy::UI_Exit_Safe);
    Observe(SafePanel::UI_SAFE_CLICK_ITEM, &ItemProxy::UI_Safe_ClickItem);
    Observe(SafePanel::UI_SAFE_PAGE_ITEM, &ItemProxy::UI_Safe_PageItem);
    Observe(SafePanel::UI_SAFE_TRIM_ITEM, &ItemProxy::UI_Safe_Trim);
    Observe(DecomposePanel::UI_DECOMPOSE_CLICK_ITEM, &ItemProxy::UI_Decompose_ClickItem);
    Observe(MailWriteFence::UI_MAIL_WRITE_ITEM, &ItemProxy::UI_Mail_Write_Item);
    Observe(MailListFence::UI_MAIL_LIST_ITEM, &ItemProxy::UI_Mail_List_Item);
}

void ItemProxy::onLogout() {
    m_DropItems.clear();
    m_ChatShowMode = false;
}
