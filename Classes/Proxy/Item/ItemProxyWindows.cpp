/*
 * Opens and closes the bag and the safe, and leads from the bag to the auction, the safe and
 * decomposing. A window opened on behalf of another remembers it in m_ChatShowMode or
 * m_SafeOpener, and closing it uses up that memory to go back. Panels are shown before they are
 * painted, because the refreshes skip a window that is not on screen.
 */
#include <utility>

#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/DecomposeProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/DummyBagPanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/SafePanel.h"
#include "UI/Mission/BriefMissionPanel.h"

void ItemProxy::UI_Quick_Bag() {
    UIAdmin::SetVisible<SafePanel>(false);
    UIAdmin::SetVisible<DummyBagPanel>(false);
    UIAdmin::SetVisible<BriefMissionPanel>(false);
    UIAdmin::SetVisible<BagPanel>(true);
    EquipFence::Instance()->mode = EquipFence::Mode::Own;
    EquipFence::Instance()->SelectPage(EquipFence::EquipType::Equipment);

    // Time alone can change a slot: an item may have expired.
    m_Bag.dirty = true;
    RefreshBag();
    RefreshEquip(false);
    const CharInfoProxy& lead = *CharInfoProxy::Instance();
    lead.RefreshBagProperty();
    lead.RefreshBagMoney();
    // The preview figure may still be dressed as another player.
    lead.RefreshLeadAvatars(true);
}

// The mode is read on the way out, when UI_Exit_Bag returns to the chat instead of merely closing
// the bag.
void ItemProxy::Active_BagPanel_ForChatShow() {
    m_ChatShowMode = true;
    UI_Quick_Bag();
}

void ItemProxy::UI_Exit_Bag() {
    UIAdmin::SetVisible<BagPanel>(false);
    // The mode is cleared in the same step, so the next ordinary closing of the bag does not open
    // the chat.
    if (std::exchange(m_ChatShowMode, false)) ChatProxy::Instance()->UI_Shortcut_Chat(VekMVC::Notification());
}

// The chat gets the item first, since UI_Exit_Bag may bring the chat up at once and CloseView ends
// the view that the item comes from.
bool ItemProxy::CB_Chat_Show(void*) {
    ChatProxy::Instance()->SetShowItem(m_View);
    UI_Exit_Bag();
    return CloseView();
}

void ItemProxy::UI_Bag_ShowAuction() {
    AuctionProxy::Instance()->Active_Auction_Item_Panel("bag");
}

void ItemProxy::UI_Bag_Safe() {
    Active_SafePanel("bag");
}

void ItemProxy::UI_Bag_ShowDecompose() {
    DecomposeProxy::Instance()->ActiveDecomposePanel();
}

void ItemProxy::Active_SafePanel(const std::string& opener) {
    // The painting below does not wait for the answer; it uses what m_Safe holds already.
    Req_GetSafeItems();
    UIAdmin::SetVisible<BagPanel>(false);
    UIAdmin::SetVisible<DummyBagPanel>(false);
    UIAdmin::SetVisible<SafePanel>(true)->SelectPage(m_Safe.page);
    RefreshBag();
    RefreshSafe();
    CharInfoProxy::Instance()->RefreshBagMoney();
    m_SafeOpener = opener;
}

void ItemProxy::Req_GetSafeItems() {
    SendCmd(pb::RequestGetSafeItems());
}

void ItemProxy::UI_Exit_Safe() {
    UIAdmin::SetVisible<SafePanel>(false);
    // The opener is emptied as it is read, so it serves for one return only.
    OpenFromPanel(std::exchange(m_SafeOpener, {}));
}
