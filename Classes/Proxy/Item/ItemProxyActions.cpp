/*
 * Decides which buttons an item's tooltip gets and carries out the one that is pressed. A click on
 * a slot goes through ViewItem, which records the slot in m_View, and then through OfferActions,
 * which binds member functions to the buttons. Those callbacks receive no item: they read m_View
 * again when they run, possibly after a keypad or a confirmation. A request must therefore be
 * built before CloseView, which clears m_View, and a step that still waits for the player must
 * leave the view open.
 */
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Confirm.h"
#include "Proxy/Forge/IntensifyProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemKinds.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Store/Texts.h"
#include "UI/Auction/AuctionItemFences.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/NumberInputPanel.h"
#include "UI/Forge/IntensifyPages.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/EquipFence.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Item/SafePanel.h"
#include "UI/Mail/MailWriteFence.h"
#include "UI/Shop/ShopPanel.h"
#include "Vek/Format.h"

namespace {

/// Breaking down an item of this rarity needs a confirmation.
constexpr int kTopRarity = 5;

// Deposits and withdrawals share this shape, a list that here holds a single slot with its count.
// A request type fits if it has a loc_list of pb::ItemLocNum.
template <class Request>
Request MoveRequest(const pb::ItemLoc& from, int count) {
    Request request;
    pb::ItemLocNum& entry = *request.add_loc_list();
    *entry.mutable_loc() = from;
    entry.set_num(count);
    return request;
}

}  // namespace

const Store::ItemInfo* ItemProxy::GetViewItemTable() const {
    return RowOf(GetViewItem());
}

// m_View is set before the lookup, so it points at the clicked slot even when null comes back. A
// non-null result means that both the item and its table row exist.
ItemViewPanel* ItemProxy::ViewItem(int pkg, int slot) {
    m_View = MakeItemLoc(pkg, slot);
    const pb::ItemData* item = GetViewItem();
    return item ? ShowItemView(*item) : nullptr;
}

void ItemProxy::UI_ItemView_Exit() {
    m_View.Clear();
    UIAdmin::SetVisible<ItemViewPanel>(false);
}

// The constant true lets a callback end with `return CloseView();`.
bool ItemProxy::CloseView() {
    UI_ItemView_Exit();
    return true;
}

// What a tooltip offers

void ItemProxy::OfferActions(const std::vector<ViewAction>& actions) {
    // An empty list sets nothing, so the tooltip stays without buttons, as ShowItemView left it.
    ItemViewPanel* view = UIAdmin::FetchPanel<ItemViewPanel>();
    const auto callback = [&](size_t i) { return Vek::MakeCallBack(this, actions[i].run); };
    const auto title = [&](size_t i) { return TextById(actions[i].title); };
    if (actions.size() == 1) view->SetFunction(callback(0), title(0));
    if (actions.size() == 2) view->SetFunction(callback(0), title(0), callback(1), title(1));
}

void ItemProxy::UI_Bag_ClickItem(const Notification& slot) {
    // A locked slot leads to the price question instead of a tooltip, and m_View keeps its former
    // value.
    if (AskPriceIfLocked(PACKAGE_BAG, Vek::PtrToInt(slot.getBody()))) return;
    ItemViewPanel* view = ViewItem(PACKAGE_BAG, Vek::PtrToInt(slot.getBody()));
    const Store::ItemInfo* row = GetViewItemTable();
    if (!view || !row) return;
    // An engaged but empty list also ends here: beside the inlay page, a piece of equipment gets
    // no button at all, not its usual Equip. Only nullopt falls through to the bag's own actions
    // and the decompose button.
    if (const auto actions = ActionsBesideWindow()) return OfferActions(*actions);
    OfferActions(ActionsInBag(*row));
    view->SetItemExtraButtons({.decompose = CanDecompose(row)});
}

// The first match wins, so chat mode outranks every open window. The viewed item must have a table
// row, because the inlay and shop cases dereference it; UI_Bag_ClickItem checks that beforehand.
std::optional<std::vector<ItemProxy::ViewAction>> ItemProxy::ActionsBesideWindow() const {
    using Actions = std::vector<ViewAction>;
    if (m_ChatShowMode) return Actions{{ItemText::ShowInChat, &ItemProxy::CB_Chat_Show}};
    if (AuctionSellItemFence::Shown()) return Actions{{ItemText::SellAtAuction, &ItemProxy::CB_Auction_SellItem}};
    if (MailWriteFence::Shown()) return Actions{{ItemText::AttachToMail, &ItemProxy::CB_ViewItem_MailSendItem}};
    if (UIAdmin::IsVisible<SafePanel>()) return Actions{{ItemText::Deposit, &ItemProxy::CB_ViewItem_Deposit}};
    if (IntensifyInlayFence::Shown()) {
        if (!IsGemItem(GetViewItemTable()->type)) return Actions{};
        return Actions{{ItemText::Inlay, &ItemProxy::CB_ViewItem_Inlay}};
    }
    if (UIAdmin::IsVisible<ShopPanel>()) return ActionsInShop(*GetViewItemTable());
    return std::nullopt;
}

bool ItemProxy::CB_Auction_SellItem(void*) {
    AuctionProxy::Instance()->Active_Auction_Sell_Box_Panel(m_View.pkg(), m_View.slot());
    return CloseView();
}

std::vector<ItemProxy::ViewAction> ItemProxy::ActionsInBag(const Store::ItemInfo& row) {
    const ViewAction use{ItemText::Use, &ItemProxy::CB_ViewItem_Use};
    if (IsEquipment(row.type)) return WithUpkeep({ItemText::Equip, &ItemProxy::CB_ViewItem_Equip});
    if (IsPotion(row.type)) return {use, {ItemText::Shortcut, &ItemProxy::CB_ViewItem_Qucik}};
    if (IsOtherUsable(row.type)) return {use};
    // A gem without a composite entry fails this test, goes on to the skill book test, and
    // normally ends with no action.
    if (IsGemItem(row.type) && GemCompositeReader::Find(row.id))
        return {{ItemText::Combine, &ItemProxy::CB_ViewItem_Composite}};
    if (IsSkillBook(row.type)) return {{ItemText::Study, &ItemProxy::CB_ViewItem_Study}};
    return {};
}

// Needs a viewed item with a table row, since both are dereferenced unchecked. An expired piece
// offers renewal in place of strengthening.
std::vector<ItemProxy::ViewAction> ItemProxy::WithUpkeep(ViewAction first) {
    if (!IsExpired(*GetViewItem(), *GetViewItemTable()))
        return {first, {ItemText::Strengthen, &ItemProxy::CB_ViewItem_Intensify}};
    // Renewal gets a copy of the slot, because closing the tooltip clears m_View.
    m_Renew = m_View;
    return {first, {ItemText::Renew, &ItemProxy::CB_ViewItem_Renew}};
}

void ItemProxy::UI_Equip_ClickItem(const Notification& slot) {
    const EquipFence* fence = EquipFence::Instance();
    // When the fence shows someone else's equipment, the slot number means nothing in the player's
    // own packages, so CharInfoProxy handles the click.
    if (fence->mode != EquipFence::Mode::Own) {
        return CharInfoProxy::Instance()->ViewCharacter_Item(Vek::PtrToInt(slot.getBody()));
    }
    // The value of the fence's page serves directly as the package number.
    if (!ViewItem(static_cast<int>(fence->GetPage()), Vek::PtrToInt(slot.getBody()))) return;
    if (m_ChatShowMode) return OfferActions({{ItemText::ShowInChat, &ItemProxy::CB_Chat_Show}});
    OfferActions(WithUpkeep({ItemText::TakeOff, &ItemProxy::CB_ViewItem_UnEquip}));
}

void ItemProxy::UI_Safe_ClickItem(const Notification& slot) {
    const int index = Vek::PtrToInt(slot.getBody());
    // The order matters: for a locked slot the second test is skipped, so ViewItem neither moves
    // m_View nor opens a tooltip.
    if (AskPriceIfLocked(PACKAGE_SAFE, index) || !ViewItem(PACKAGE_SAFE, index)) return;
    OfferActions({{ItemText::Withdraw, &ItemProxy::CB_ViewItem_Withdraw}});
}

void ItemProxy::UI_Decompose_ClickItem(const Notification& slot) {
    // Offers no action, but m_View now names the piece, which is what CB_ViewItem_Decompose works
    // on.
    ViewItem(PACKAGE_BAG, Vek::PtrToInt(slot.getBody()));
}

// The actions

void ItemProxy::AskAmount(int initial, int maximum, Callback withNumber) {
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show(std::to_string(initial), maximum,
                                                      Vek::MakeCallBack(this, withNumber));
}

// The callback may run before this returns or much later. A stack of 20 opens the keypad with 20
// as both preset and maximum; a count of 1 skips it. If the slot is empty, the callback never
// runs.
void ItemProxy::AskAmountOfViewItem(Callback withNumber) {
    const pb::ItemData* item = GetViewItem();
    if (!item) return;
    const int count = item->overlay();
    if (count < 2) {
        (this->*withNumber)(Vek::IntToPtr(1));
    } else {
        AskAmount(count, count, withNumber);
    }
}

bool ItemProxy::CB_ViewItem_Equip(void*) {
    const Store::ItemInfo* row = GetViewItemTable();
    if (!row) return true;
    // Both refusals leave the tooltip open. Race takes precedence in the message: a piece that is
    // for another race and also too high in level reports WrongRace.
    if (!AdmitsLeadRace(*row) || IsAboveLeadLevel(row->levelReq)) {
        Say(AdmitsLeadRace(*row) ? ItemText::LevelTooLow : ItemText::WrongRace);
        return true;
    }
    Req_EquipItem(m_View.pkg(), m_View.slot());
    return CloseView();
}

bool ItemProxy::CB_ViewItem_UnEquip(void*) {
    // The same request as for putting on; the package number in m_View tells the two apart.
    Req_EquipItem(m_View.pkg(), m_View.slot());
    return CloseView();
}

bool ItemProxy::CB_ViewItem_Intensify(void*) {
    IntensifyProxy::Instance()->Active_IntensifyEquip(m_View);
    return CloseView();
}

bool ItemProxy::CB_ViewItem_Inlay(void*) {
    IntensifyProxy::Instance()->DoFillEquipGroove(m_View);
    return CloseView();
}

bool ItemProxy::CB_ViewItem_Composite(void*) {
    IntensifyProxy::Instance()->Active_GemComposite(m_View);
    return CloseView();
}

bool ItemProxy::CB_ViewItem_Use(void*) {
    Req_UseItem(m_View.pkg(), m_View.slot());
    return CloseView();
}

bool ItemProxy::CB_ViewItem_Study(void*) {
    SkillProxy::Instance()->Req_LearnSkill(m_View.pkg(), m_View.slot());
    return CloseView();
}

// Hides the bag and leaves the item pending while the player picks a place on the shortcut bar.
// The shortcut stores the item's id, not its slot, so clearing m_View at the end does not affect
// it.
bool ItemProxy::CB_ViewItem_Qucik(void*) {
    const pb::ItemData* item = GetViewItem();
    if (!item) return true;
    pb::ShortcutKeyData shortcut;
    shortcut.set_type(pb::ShortcutKeyData::KEY_TYPE_ITEM);
    shortcut.set_item_id(item->item_id());
    MainProxy::Instance()->SetPendingShortCut(shortcut);

    UIAdmin::SetVisible<BagPanel>(false);
    ShortcutPanel* bar = UIAdmin::FetchPanel<ShortcutPanel>();
    bar->SetInteractionFunction(Vek::MakeCallBack(this, &ItemProxy::CB_Interaction_Cancel),
                                TextById(CommonText::Cancel));
    bar->SetTop(true);
    return CloseView();
}

// Undoes the pending choice before returning to the bag, so that a later click on the bar does not
// still assign the item.
bool ItemProxy::CB_Interaction_Cancel(void*) {
    MainProxy::Instance()->ClearPendingShortCut();
    MainProxy::Instance()->EndSlotPicking();
    UI_Quick_Bag();
    return true;
}

bool ItemProxy::CB_ViewItem_Deposit(void*) {
    AskAmountOfViewItem(&ItemProxy::CB_DepositItemWithNumber);
    // The view stays open here, because CB_DepositItemWithNumber still needs m_View once the
    // number is known.
    return true;
}

bool ItemProxy::CB_DepositItemWithNumber(void* count) {
    Req_DepositItem(m_View, Vek::PtrToInt(count));
    return CloseView();
}

void ItemProxy::Req_DepositItem(const pb::ItemLoc& loc, int count) {
    SendCmd(MoveRequest<pb::RequestDepositItem>(loc, count));
}

bool ItemProxy::CB_ViewItem_Withdraw(void*) {
    AskAmountOfViewItem(&ItemProxy::CB_WithdrawItemWithNumber);
    return true;
}

bool ItemProxy::CB_WithdrawItemWithNumber(void* count) {
    // The slot is looked up again, since the server may have emptied it while the keypad was open.
    // In that case nothing is sent, but the tooltip still closes.
    if (GetViewItem()) Req_WithdrawItem(m_View, Vek::PtrToInt(count));
    return CloseView();
}

void ItemProxy::Req_WithdrawItem(const pb::ItemLoc& loc, int count) {
    SendCmd(MoveRequest<pb::RequestWithdrawItem>(loc, count));
}

bool ItemProxy::CB_ViewItem_Decompose(void*) {
    const Store::ItemInfo* row = GetViewItemTable();
    if (!row) return true;
    // Only an exact 5 asks first; a piece of rarity 4 is sent for decomposing at once. Either way
    // the same callback does the work and closes the view.
    if (row->rarity == kTopRarity) {
        Confirm(UtilityHelper::format(TextById(ItemText::ConfirmDecompose), row->name),
                Vek::MakeCallBack(this, &ItemProxy::CB_ConfirmDecomposeItem));
    } else {
        CB_ConfirmDecomposeItem(nullptr);
    }
    return true;
}

bool ItemProxy::CB_ConfirmDecomposeItem(void*) {
    Req_DecomposeItems({m_View});
    return CloseView();
}
