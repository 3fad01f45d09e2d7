/*
 * Runs the three forge pages for the piece at m_EquipLoc, which Active_IntensifyEquip sets. Pages
 * and actions look the piece up again through GetEquip and do nothing when it is gone. A refresh
 * goes through ShowPage and then fills in its own part; an action checks what the client can know,
 * sends the location and leaves the result to the response handler. That handler redraws the page
 * if it is still shown.
 */
#include <algorithm>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Forge/IntensifyProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Forge/IntensifyPages.h"
#include "UI/Forge/IntensifyPanel.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/ItemViewPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

// The tag of a groove with a gem is its index.
constexpr int kLockedGroove = -1;
// Both marks are negative, so neither can be mistaken for an index.
constexpr int kEmptyGroove = -2;

// The upgrade table has one row per star, so its size is the highest star: with 10 rows, a piece
// at star 10 is full.
bool HasEveryStar(const pb::ItemData& piece) {
    return piece.equip_info().star() >= std::ssize(EquipUpgradeReader::All());
}

bool HasEveryGroove(const pb::ItemData& piece) {
    return piece.equip_info().grooves_size() >= std::ssize(EquipGrooveReader::All());
}

// Rows are found by the star they lead to: a piece at star 4 gets row 5. Null at the highest star.
const Store::EquipUpgradeInfo* NextStar(const pb::ItemData& piece) {
    return HasEveryStar(piece) ? nullptr : EquipUpgradeReader::Find(piece.equip_info().star() + 1);
}

// The number of open grooves plus one is the row: with two open it is row 3. Callers test
// HasEveryGroove first.
const Store::EquipGrooveInfo* NextGroove(const pb::ItemData& piece) {
    return EquipGrooveReader::Find(piece.equip_info().grooves_size() + 1);
}

// The cost depends on the piece's rarity. The piece must have a row in the item table, which
// GetEquip makes sure of; the result may be null and has to be checked.
const Store::ItemCount* MaterialOfNextStar(const pb::ItemData& piece) {
    const Store::EquipUpgradeInfo* next = NextStar(piece);
    return next ? next->CostFor(RowOf(&piece)->rarity) : nullptr;
}

/// The piece's attributes at that star.
std::vector<std::string> AttributesAt(const Store::EquipInfo& piece, int star) {
    // A bonus of 15 gives a factor of 1.15. The cast keeps the division from dropping the
    // fraction, and a star without a row leaves the values at factor 1.
    const Store::EquipUpgradeInfo* upgrade = EquipUpgradeReader::Find(star);
    return AttributeTexts(piece, " + ", upgrade ? static_cast<float>(upgrade->bonusPercent) / 100 + 1 : 1);
}

// The piece lists only its open grooves, so an index past that list is locked. An open groove
// whose id has no item row is shown as empty.
stItemWidgetInfo GrooveSlot(const pb::ItemData& piece, int index) {
    if (index >= piece.equip_info().grooves_size()) return GeneratorLockItemWidgetInfo(kLockedGroove);
    const Store::ItemInfo* gem = ItemReader::Find(piece.equip_info().grooves(index));
    if (!gem) return GeneratorEmptyItemWidgetInfo(kEmptyGroove);
    stItemWidgetInfo slot = GeneratorCommonItemWidgetInfo(gem);
    // The tag is what a click reports, so it has to be the groove's index for ViewGroove to find
    // the gem.
    slot.tag = index;
    return slot;
}

template <class Page>
void ShowGrooves(Page& page, const pb::ItemData& piece) {
    // Runs over all grooves the table allows, not just the open ones, so that the locked ones are
    // drawn too. With four rows and two open grooves, indexes 2 and 3 show a lock.
    for (int i = 0; i < std::ssize(EquipGrooveReader::All()); ++i) page.SetGroove(i, GrooveSlot(piece, i));
}

// Works for any request that has an `equip_loc` field; the caller adds the rest.
template <class Request>
Request RequestAbout(const pb::ItemLoc& piece) {
    Request request;
    *request.mutable_equip_loc() = piece;
    return request;
}

}  // namespace

// The window

void IntensifyProxy::Active_IntensifyEquip(const pb::ItemLoc& loc) {
    m_EquipLoc = loc;
    m_OpenedFromBag = UIAdmin::IsVisible<BagPanel>();
    UIAdmin::SetVisible<IntensifyPanel>(true)->SelectPage(IntensifyPanel::PAGE_UPGRADE);
    RefreshUpgrade();
}

void IntensifyProxy::UI_Intensify_Exit() {
    UIAdmin::SetVisible<IntensifyPanel>(false);
    ReturnToBag();
}

void IntensifyProxy::UI_Intensify_Page(const Notification& page) {
    const int index = Vek::PtrToInt(page.getBody());
    switch (index) {
        case IntensifyPanel::PAGE_UPGRADE: RefreshUpgrade(); break;
        case IntensifyPanel::PAGE_GROOVE: RefreshGroove(); break;
        case IntensifyPanel::PAGE_INLAY:
            // Done here and not in RefreshInlay, so a redraw after a server answer does not send
            // the player back to the first bag page. It comes first because RefreshInlay redraws
            // the bag.
            ItemProxy::Instance()->SetPackagePage(PACKAGE_BAG, 0);
            RefreshInlay();
            break;
        case IntensifyPanel::PAGE_BLANK: UIAdmin::SetVisible<IntensifyPanel>(true)->SetContentRoot(nullptr); break;
        default: break;
    }
    // The guide is told after the page has been drawn, and for every index, even one the switch
    // ignores.
    GuideLogic::Instance()->Event_IntensifyPageChange(index);
}

// Looks the piece up by its place on each call instead of keeping a pointer. A piece without an
// item row counts as gone, so callers may use RowOf on the result without a check.
const pb::ItemData* IntensifyProxy::GetEquip() const {
    const pb::ItemData* piece = ItemProxy::Instance()->GetItem(m_EquipLoc.pkg(), m_EquipLoc.slot());
    return RowOf(piece) ? piece : nullptr;
}

const pb::ItemData* IntensifyProxy::ShowPage(IntensifyFence& page) const {
    const pb::ItemData* piece = GetEquip();
    if (!piece) return nullptr;
    UIAdmin::FetchPanel<IntensifyPanel>()->SetContentRoot(&page);
    const Store::ItemInfo* row = RowOf(piece);
    const int star = piece->equip_info().star();
    // A piece without stars gets no "+0" label.
    page.SetEquip(GeneratorItemWidgetInfo(piece, row), star > 0 ? format("+%d", star) : "", row->name);
    return piece;
}

// Shows what is owned against what is needed, such as "2/3" in red. A material without an item row
// leaves both the material and the money unset.
void IntensifyProxy::ShowCost(IntensifyCostFence& page, const Store::ItemCount& material, int money) {
    const Store::ItemInfo* row = ItemReader::Find(material.itemId);
    if (!row) return;
    page.SetConsume(GeneratorCommonItemWidgetInfo(row), format("%d/%d", CountInBag(row->id), material.count),
                    ColorOfCount(material), row->name);
    page.SetConsumeMoney(money);
}

void IntensifyProxy::ViewEquip() const {
    if (const pb::ItemData* piece = GetEquip()) ItemProxy::ShowItemView(*piece);
}

// Stars

void IntensifyProxy::RefreshUpgrade() const {
    IntensifyUpgradeFence& page = *IntensifyUpgradeFence::Instance();
    const pb::ItemData* piece = ShowPage(page);
    if (!piece) return;
    // The old attributes and cost are cleared before the test for the highest star, since that
    // path returns early and would leave them beside the hint.
    page.ResetAttribute();
    page.ResetConsume();
    page.SetCharMoney(CharInfoProxy::Instance()->charBase.money());
    if (HasEveryStar(*piece)) return page.SetFullStarHint();

    const Store::EquipUpgradeInfo* next = NextStar(*piece);
    const Store::EquipInfo* values = EquipmentReader::Find(piece->item_id());
    if (!next || !values) return;
    const auto before = AttributesAt(*values, piece->equip_info().star());
    const auto after = AttributesAt(*values, next->level);
    // Both lists come from the same equipment row and differ only in the factor; the loop relies
    // on their being equally long.
    for (int row = 0; row < std::ssize(before); ++row) page.SetAttribute(row, before[row], after[row]);

    if (const Store::ItemCount* material = MaterialOfNextStar(*piece)) ShowCost(page, *material, next->money);
    // The table holds hundredths of a percent: 7500 is shown as 75.
    page.SetSuccessRate(next->successRate / 100);
}

// The highest star is tested first, because there is no next cost to check after it. HasMaterial
// itself tells the player what is wrong; without a cost entry nothing is sent.
void IntensifyProxy::UI_IntensifyUpgrade_Upgrade() {
    const pb::ItemData* piece = GetEquip();
    if (!piece) return;
    if (HasEveryStar(*piece)) return Say(ForgeText::HighestStar);
    const Store::ItemCount* material = MaterialOfNextStar(*piece);
    if (material && HasMaterial(*material)) Req_UpgradeEquip(m_EquipLoc);
}

void IntensifyProxy::Req_UpgradeEquip(const pb::ItemLoc& loc) {
    SendCmd(RequestAbout<pb::RequestUpgradeEquip>(loc));
}

// An answer redraws its page only while that is shown: by then the player may be anywhere.
void IntensifyProxy::handleResponseUpgradeEquip(const pb::ResponseUpgradeEquip& response) {
    // Any result other than 0 is reported as a failed upgrade, and the page is redrawn either way.
    Say(response.result() == 0 ? ForgeText::Upgraded : ForgeText::UpgradeFailed);
    if (IntensifyUpgradeFence::Shown()) RefreshUpgrade();
}

// Grooves

void IntensifyProxy::RefreshGroove() const {
    IntensifyGrooveFence& page = *IntensifyGrooveFence::Instance();
    const pb::ItemData* piece = ShowPage(page);
    if (!piece) return;
    // Grooves are drawn before the test for a full set, so a finished piece still shows its gems.
    ShowGrooves(page, *piece);
    page.ResetConsume();
    page.SetCharMoney(CharInfoProxy::Instance()->charBase.money());
    if (HasEveryGroove(*piece)) return page.SetFullGrooveHint();
    if (const auto* next = NextGroove(*piece)) ShowCost(page, {next->itemId, next->count}, next->money);
}

// A locked or empty groove gets its message and then fails the `tag >= 0` test, so the result is
// false. The upper bound covers a piece that changed after the page was drawn.
bool IntensifyProxy::ViewGroove(int tag) const {
    if (tag == kLockedGroove) Say(ForgeText::GrooveIsLocked);
    if (tag == kEmptyGroove) Say(ForgeText::GrooveIsEmpty);
    const pb::ItemData* piece = GetEquip();
    return piece && tag >= 0 && tag < piece->equip_info().grooves_size() &&
           ItemProxy::ShowItemView(piece->equip_info().grooves(tag));
}

void IntensifyProxy::UI_IntensifyGroove_Click_Slot(const Notification& tag) {
    ViewGroove(Vek::PtrToInt(tag.getBody()));
}

// Follows the same steps as the star upgrade: full set, then material, then the request. The
// groove row holds item and count as separate fields, so they are joined for HasMaterial.
void IntensifyProxy::UI_IntensifyGroove_Open() {
    const pb::ItemData* piece = GetEquip();
    if (!piece) return;
    if (HasEveryGroove(*piece)) return Say(ForgeText::AllGroovesOpen);
    const Store::EquipGrooveInfo* next = NextGroove(*piece);
    if (next && HasMaterial({next->itemId, next->count})) Req_AddEquipGroove(m_EquipLoc);
}

void IntensifyProxy::Req_AddEquipGroove(const pb::ItemLoc& loc) {
    SendCmd(RequestAbout<pb::RequestAddEquipGroove>(loc));
}

void IntensifyProxy::handleResponseAddEquipGroove(const pb::ResponseAddEquipGroove& response) {
    // As with stars, any result other than 0 counts as a failure.
    Say(response.result() == 0 ? ForgeText::GrooveOpened : ForgeText::GrooveFailed);
    if (IntensifyGrooveFence::Shown()) RefreshGroove();
}

// Inlay

void IntensifyProxy::RefreshInlay() const {
    IntensifyInlayFence& page = *IntensifyInlayFence::Instance();
    const pb::ItemData* piece = ShowPage(page);
    if (!piece) return;
    ShowGrooves(page, *piece);
    // The inlay page works with the bag's contents, so the bag and its money are redrawn along
    // with the grooves.
    ItemProxy::Instance()->RefreshBag_AttachType();
    CharInfoProxy::Instance()->RefreshBagMoney();
}

void IntensifyProxy::DoFillEquipGroove(const pb::ItemLoc& gemLoc) const {
    const pb::ItemData* piece = GetEquip();
    if (!piece) return;
    // An open groove without a gem holds 0, while a locked one is not in the list at all. Grooves
    // {2001, 0} let the request through; {2001, 2002} and a piece with no grooves both end in the
    // message.
    if (std::ranges::count(piece->equip_info().grooves(), 0) == 0) return Say(ForgeText::NoEmptyGroove);
    Req_FillEquipGroove(m_EquipLoc, gemLoc);
}

// Sends the two locations and no groove index.
void IntensifyProxy::Req_FillEquipGroove(const pb::ItemLoc& equipLoc, const pb::ItemLoc& stuffLoc) {
    auto request = RequestAbout<pb::RequestFillEquipGroove>(equipLoc);
    *request.mutable_stuff_loc() = stuffLoc;
    SendCmd(request);
}

void IntensifyProxy::UI_IntensifyInlay_Click_Slot(const Notification& tag) {
    const int index = Vek::PtrToInt(tag.getBody());
    // ViewGroove opens the item view, so the buttons can only be set after it. A locked or empty
    // groove stops here and gets none.
    if (!ViewGroove(index)) return;
    UIAdmin::FetchPanel<ItemViewPanel>()->SetFunction(
        Vek::MakeCallBack(this, &IntensifyProxy::CB_EmptySlot_Destroy, Vek::IntToPtr(index)),
        TextById(ForgeText::DestroyGem), Vek::MakeCallBack(this, &IntensifyProxy::CB_EmptySlot, Vek::IntToPtr(index)),
        TextById(ForgeText::RemoveGem));
}

// Closes the item view at once, without waiting for the server. The groove itself changes on the
// page when the answer arrives.
bool IntensifyProxy::CB_EmptySlot(void* index) {
    Req_RemoveEquipJewel(Vek::PtrToInt(index), /*destroy=*/false);
    UIAdmin::SetVisible<ItemViewPanel>(false);
    return true;
}

bool IntensifyProxy::CB_EmptySlot_Destroy(void* index) {
    Req_RemoveEquipJewel(Vek::PtrToInt(index), /*destroy=*/true);
    UIAdmin::SetVisible<ItemViewPanel>(false);
    return true;
}

// The index counts from 0 within the piece's open grooves, just as the slot's tag does.
void IntensifyProxy::Req_RemoveEquipJewel(int index, bool destroy) const {
    auto request = RequestAbout<pb::RequestRemoveEquipJewel>(m_EquipLoc);
    request.set_index(index);
    request.set_destroy(destroy);
    SendCmd(request);
}

// Unlike stars and grooves, a failure shows no message here, but the page is redrawn all the same.
void IntensifyProxy::handleResponseFillEquipGroove(const pb::ResponseFillEquipGroove& response) {
    if (response.result() == 0) Say(ForgeText::Inlaid);
    if (IntensifyInlayFence::Shown()) RefreshInlay();
}

// Answers both ways of taking out a gem, with the same message whether it was removed or
// destroyed.
void IntensifyProxy::handleResponseRemoveEquipJewel(const pb::ResponseRemoveEquipJewel& response) {
    if (response.result() == 0) Say(ForgeText::GemRemoved);
    if (IntensifyInlayFence::Shown()) RefreshInlay();
}
