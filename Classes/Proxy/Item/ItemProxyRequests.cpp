/*
 * Sends the requests that change items the player owns and handles the server's answers: wearing,
 * using, decomposing, sorting, unlocking slots, repair and renewal. The last three follow one
 * pattern, in which the server names a price, the player confirms, and a second request carries
 * out the change. What the confirmation needs is kept in m_UnlockOffer or m_Renew, or travels
 * inside the callback. The client's own checks spare pointless requests, while changes to the
 * stored data wait for the server's answer.
 */
#include <algorithm>
#include <climits>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Confirm.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemKinds.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/ItemViewPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr int kBagCard = 54001;
constexpr int kSafeCard = 54002;

// Works for any request message whose location field is called loc; the caller names the type, as
// it cannot be deduced from the argument.
template <class Request>
void SendAbout(const pb::ItemLoc& loc) {
    Request request;
    *request.mutable_loc() = loc;
    ItemProxy::SendCmd(request);
}

void Req_SortPackage(int pkg) {
    pb::RequestSortPackage request;
    request.set_pkg(pkg);
    ItemProxy::SendCmd(request);
}

}  // namespace

// Wearing, using, decomposing and sorting

void ItemProxy::Req_EquipItem(int pkg, int slot) {
    pb::RequestEquipItem request;
    *request.mutable_src_loc() = MakeItemLoc(pkg, slot);
    SendCmd(request);
}

void ItemProxy::handleResponseEquipItem(const pb::ResponseEquipItem& response) {
    const int destination = response.dest_loc().pkg();
    if ((destination == PACKAGE_EQUIP || destination == PACKAGE_AVATAR) && UIAdmin::IsVisible<BagPanel>()) {
        // The cast needs the page values of EquipType to equal the package numbers PACKAGE_EQUIP
        // and PACKAGE_AVATAR.
        EquipFence::Instance()->SelectPage(static_cast<EquipFence::EquipType>(destination));
        RefreshWorn(destination, false);
    }
    // The source is tested too, because taking an avatar piece off changes the lead's looks just
    // as putting one on does.
    if (destination == PACKAGE_AVATAR || response.src_loc().pkg() == PACKAGE_AVATAR) {
        CharInfoProxy::Instance()->RefreshLeadAvatars(UIAdmin::IsVisible<BagPanel>());
    }
    // The arrows on the other pieces compare them with what is worn now.
    m_Bag.dirty = m_Safe.dirty = true;
    RefreshBag_AttachType();
}

void ItemProxy::Req_UseItem(int pkg, int slot) const {
    const Store::ItemInfo* row = RowOf(GetItem(pkg, slot));
    if (!row) return;
    const CharInfoProxy& lead = *CharInfoProxy::Instance();
    // A potion that could restore nothing is refused here with a message and no request is sent.
    // Other item types go straight to the server.
    if (row->type == kHpPotionType && lead.charData.hp() >= lead.tempProperty.maxHp) return Say(ItemText::HpIsFull);
    if (row->type == kMpPotionType && lead.charData.mp() >= lead.tempProperty.maxMp) return Say(ItemText::MpIsFull);
    SendAbout<pb::RequestUseItem>(MakeItemLoc(pkg, slot));
}

void ItemProxy::Req_DecomposeItems(const std::vector<pb::ItemLoc>& locs) {
    // An empty selection sends nothing.
    if (locs.empty()) return;
    pb::RequestDecomposeItem request;
    request.mutable_loc_list()->Add(locs.begin(), locs.end());
    SendCmd(request);
}

void ItemProxy::UI_TrimItems() {
    Req_SortPackage(PACKAGE_BAG);
}

void ItemProxy::UI_Shop_Trim() {
    Req_SortPackage(PACKAGE_BAG);
}

void ItemProxy::UI_Safe_Trim() {
    Req_SortPackage(PACKAGE_BAG);
    Req_SortPackage(PACKAGE_SAFE);
}

// More slots

bool ItemProxy::AskPriceIfLocked(int pkg, int slot) const {
    // The package must be a known one, since the pointer is used unchecked. A negative capacity
    // counts as 0.
    const int capacity = std::max(GetPackage(pkg)->capacity, 0);
    if (slot < capacity) return false;
    // Slots count from 0 and are unlocked up to and including the one asked for: slot 30 with a
    // capacity of 25 needs 30 - 25 + 1 = 6 more. The 64-bit sum keeps slot INT_MAX with capacity 0
    // from overflowing.
    Req_GetBuyPackagePrice(pkg, static_cast<int>(std::min<int64_t>(int64_t{slot} - capacity + 1, INT_MAX)));
    return true;
}

void ItemProxy::Req_GetBuyPackagePrice(int pkg, int count) {
    pb::RequestGetBuyPackagePrice request;
    request.set_pkg(pkg);
    request.set_buy_num(count);
    SendCmd(request);
}

void ItemProxy::handleResponseGetBuyPackagePrice(const pb::ResponseGetBuyPackagePrice& response) {
    // Kept for CB_Package_UnLockSlot, which reads the package, count and price from it once the
    // player agrees. A newer answer replaces it.
    m_UnlockOffer = response;
    const pb::NotifyGameConfig& config = MainProxy::Instance()->GetGameConfig();
    // Cards for either package are counted in the bag; a package of another kind finds none.
    int cards = 0;
    if (response.pkg() == PACKAGE_BAG) cards = m_Bag.GetItemCount_ByItemId(config.bag_extendcard());
    if (response.pkg() == PACKAGE_SAFE) cards = m_Bag.GetItemCount_ByItemId(config.safe_extendcard());

    const int price = response.price();
    // Each card covers one unit of the price and gold covers the rest: a price of 10 with 4 cards
    // asks for 6 gold.
    Confirm(cards < price
                ? format(TextById(ItemText::ConfirmUnlockWithGold), response.buy_num(), price, cards, price - cards)
                : format(TextById(ItemText::ConfirmUnlock), response.buy_num(), price, cards),
            Vek::MakeCallBack(this, &ItemProxy::CB_Package_UnLockSlot));
}

bool ItemProxy::CB_Package_UnLockSlot(void*) {
    const int cards = m_Bag.GetItemCount_ByItemId(m_UnlockOffer.pkg() == PACKAGE_BAG ? kBagCard : kSafeCard);
    const uint64_t gold = CharInfoProxy::Instance()->charBase.gold();
    // The first test guarantees that price - cards is positive, so the cast to unsigned cannot
    // wrap. With a price of 10 and 4 cards, 5 gold is refused and 6 is accepted.
    if (cards < m_UnlockOffer.price() && gold < static_cast<uint64_t>(m_UnlockOffer.price() - cards)) {
        Say(ItemText::CannotAffordUnlock);
        return true;
    }
    Req_BuyPackageSize(m_UnlockOffer.pkg(), m_UnlockOffer.buy_num());
    return true;
}

void ItemProxy::Req_BuyPackageSize(int pkg, int count) {
    pb::RequestBuyPackageSize request;
    request.set_pkg(pkg);
    request.set_buy_num(count);
    SendCmd(request);
}

void ItemProxy::handleResponseBuyPackageSize(const pb::ResponseBuyPackageSize& response) {
    if (response.result() != 0 || !FindPackage(response.pkg())) return;
    // cur_num is the new total and not the number of slots added. It is stored before the refresh
    // so that the package is redrawn at its new size.
    SetPackageMaxCount(response.pkg(), response.cur_num());
    RefreshPackage(response.pkg());
    Say(ItemText::SlotsUnlocked);
}

// Repair

void ItemProxy::Req_RemoteOpenEquipRepair() {
    SendCmd(pb::RequestRemoteOpenEquipRepair());
}

void ItemProxy::handleResponseGetEquipRepairMoney(const pb::ResponseGetEquipRepairMoney& offer) {
    // Cancel is the first button here and carries no callback. The repair type rides in the
    // callback of the second button and comes back as the argument of CB_Confirm_Repair, so no
    // field is needed.
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1(
        "", format(TextById(ItemText::ConfirmRepair), offer.money()), nullptr, TextById(CommonText::Cancel),
        Vek::MakeCallBack(this, &ItemProxy::CB_Confirm_Repair, Vek::IntToPtr(offer.repair_type())),
        TextById(CommonText::Ok), true);
}

bool ItemProxy::CB_Confirm_Repair(void* type) {
    Req_EquipRepair(Vek::PtrToInt<pb::EquipRepairType>(type));
    return true;
}

void ItemProxy::Req_EquipRepair(pb::EquipRepairType type) {
    pb::RequestEquipRepair request;
    request.set_repair_type(type);
    SendCmd(request);
}

void ItemProxy::handleResponseEquipRepair(const pb::ResponseEquipRepair& response) {
    if (response.result() == 0) Say(ItemText::Repaired);
}

// Renewal

bool ItemProxy::CB_ViewItem_Renew(void*) {
    // m_Renew must name the viewed piece and stay unchanged until the player confirms, because the
    // cost request and the renewal both read it.
    Req_EquipGetResetExpiredCost(m_Renew);
    return true;
}

void ItemProxy::Req_EquipGetResetExpiredCost(const pb::ItemLoc& loc) {
    SendAbout<pb::RequestEquipGetResetExpiredCost>(loc);
}

void ItemProxy::handleResponseEquipGetResetExpiredCost(const pb::ResponseEquipGetResetExpiredCost& response) {
    const Store::ItemInfo* row = RowOf(GetItem(response.loc().pkg(), response.loc().slot()));
    // The piece may have left its slot before the answer came, and a piece with no lifetime has no
    // days to offer; neither opens a question.
    if (!row || row->lifetimeDays == 0) return;
    Confirm(format(TextById(ItemText::ConfirmRenew), response.gold(), row->lifetimeDays),
            Vek::MakeCallBack(this, &ItemProxy::CB_Confirm_ReNew));
}

bool ItemProxy::CB_Confirm_ReNew(void*) {
    Req_EquipResetExpiredTime(m_Renew);
    return true;
}

void ItemProxy::Req_EquipResetExpiredTime(const pb::ItemLoc& loc) {
    SendAbout<pb::RequestEquipResetExpiredTime>(loc);
}

void ItemProxy::handleResponseEquipResetExpiredTime(const pb::ResponseEquipResetExpiredTime& response) {
    if (response.result() != 0) return;
    // The view is closed because it still shows the time left before the renewal.
    UIAdmin::SetVisible<ItemViewPanel>(false);
    Say(ItemText::Renewed);
}
