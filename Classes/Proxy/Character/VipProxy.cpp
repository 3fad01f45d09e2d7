/*
 * Works out the VIP level from the lead's total gold and draws from it the progress bar, the
 * award, the privilege texts and the list of remote services. The level is not stored: each
 * refresh computes it again from the character data and the VIP table. The only state kept here is
 * the browsed level, which a refresh sets and the page arrows move. Taking an award goes through
 * the server, and the answer is handed to CharInfoProxy before the page is redrawn.
 */
#include "Proxy/Character/VipProxy.h"

#include <algorithm>
#include <array>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Character/Percent.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/RewardTables.h"
#include "Store/Texts.h"
#include "UI/Character/CharPrevilegeFence.h"
#include "UI/Character/CharVipFence.h"

using UtilityHelper::format;

namespace {

constexpr int kHighestBrowsedLevel = 10;
/// Where the window of a remote service returns to.
constexpr const char* kOpener = "CharInfo";

// These values travel as integers in the button's notification, so they name a service and not a
// position in kPrevileges. kLocked stands for an entry whose level is not reached.
enum PrevilegeId { kLocked, kRepair, kShop, kItemAuction, kGoldAuction, kWarehouse, kLootToBag };

struct stPrevilegeBtn {
    CharacterText name;
    PrevilegeId id;
};

/// One for each level from 1 on.
constexpr std::array<stPrevilegeBtn, 6> kPrevileges{{
    {CharacterText::RemoteRepair, kRepair},
    {CharacterText::RemoteShop, kShop},
    {CharacterText::RemoteWarehouse, kWarehouse},
    {CharacterText::RemoteItemAuction, kItemAuction},
    {CharacterText::RemoteGoldAuction, kGoldAuction},
    {CharacterText::LootToBag, kLootToBag},
}};

const pb::CharData& Lead() {
    return CharInfoProxy::Instance()->charData;
}

// The bar covers only the stretch between two thresholds. With thresholds of 100 and 300 and 150
// gold, span is 200 and progress 50, so the bar stands at 25 and 150 gold is still to go.
void ShowProgress(CharVipFence& page, int level) {
    const Store::VipInfo* next = VipReader::Find(level + 1);
    if (!next) {
        page.SetNextVipInfo(TextById(CharacterText::HighestVip));
        page.SetVipBar(100, " ");
        page.ResetPrivileges(0);
        return;
    }
    const Store::VipInfo* current = VipReader::Find(level);
    const int64_t start = current ? current->goldThreshold : 0;
    // At least 1, because PercentOf divides by it and equal thresholds would give 0.
    const int64_t span = std::max<int64_t>(next->goldThreshold - start, 1);
    const uint64_t progress = Lead().total_gold() - start;
    page.SetNextVipInfo(format(TextById(CharacterText::GoldToNextVip), span - progress, level + 1));
    page.SetVipBar(PercentOf(progress, span), format("%d/%d", progress, span));
}

/// The award that is due, or else the next to be earned, or else the last.
void ShowAward(CharVipFence& page, int level) {
    // Awards are taken in order of level. With id 2 at level 4, award 3 is shown with a bright
    // button. With id 4 it is award 5 with a dim one, or 4 if the table has no row for 5.
    const bool isDue = Lead().vip_award_id() < level;
    const int shownLevel = isDue ? Lead().vip_award_id() + 1 : VipReader::Find(level + 1) ? level + 1 : level;
    page.ResetAwards();
    page.SetAwardButtonBright(isDue);
    const Store::VipInfo* award = VipReader::Find(shownLevel);
    if (!award) return;

    page.SetAwardInfo(format(TextById(CharacterText::VipAward), shownLevel));
    for (int index = 0; const Store::VipInfo::Gift& gift : award->gifts) {
        const Store::ItemInfo* item = ItemReader::Find(gift.itemId);
        if (!item) continue;
        stItemWidgetInfo icon = GeneratorCommonItemWidgetInfo(item);
        icon.text1 = std::to_string(gift.count);
        page.SetPrivilegesAward(index++, icon);
    }
}

}  // namespace

VipProxy::VipProxy() : Proxy("VipProxy") {
    RegisterRequest<pb::RequestTakeVipAward>(pb::MSG_CHARDATA, pb::OP_TAKE_VIP_AWARD);
    BindHandler(pb::MSG_CHARDATA, pb::OP_TAKE_VIP_AWARD, &VipProxy::handleResponseTakeVipAward);

    Observe(CharVipFence::UI_VIP_CHARGE, &VipProxy::UI_CharVipFence_Charge);
    Observe(CharVipFence::UI_VIP_GETAWARD, &VipProxy::UI_CharVipFence_GetAward);
    Observe(CharVipFence::UI_VIP_CLICK_AWARD, &VipProxy::UI_CharVipFence_ClickAward);
    Observe(CharVipFence::UI_VIP_CLICK_PAGE_ARROW, &VipProxy::UI_CharVipFence_ClickPageArrow);
    Observe(CharPrevilegeFence::UI_PREVILEGE_BUTTON, &VipProxy::UI_CharPrevilegeFence_Btn);
}

// Relies on rows in ascending order of threshold, as the loop stops at the first one above the
// gold. A threshold met exactly counts: with 100 and 300 for levels 1 and 2, 299 gold gives 1 and
// 300 gives 2. Below the first threshold the level is 0.
int VipProxy::GoldToVipLevel(uint64_t gold) {
    int reached = 0;
    for (const Store::VipInfo& row : VipReader::All()) {
        if (static_cast<uint64_t>(row.goldThreshold) > gold) break;
        reached = row.level;
    }
    return reached;
}

int VipProxy::GetVipLevel() {
    return GoldToVipLevel(Lead().total_gold());
}

void VipProxy::RefreshVip() {
    CharVipFence* page = CharVipFence::Shown();
    if (!page) return;
    const int level = GetVipLevel();
    page->SetCurVip(format(TextById(CharacterText::VipLevel), level));
    ShowProgress(*page, level);
    ShowAward(*page, level);
    // At the top there is no next level to look forward to.
    m_BrowsedLevel = VipPreviligeReader::Find(level + 1) ? level + 1 : level;
    // Comes after m_BrowsedLevel is set, which picks the row, and after ShowProgress, which may
    // have emptied the same list.
    RefreshVipPrevilegeList();
}

void VipProxy::RefreshVipPrevilegeList() const {
    CharVipFence* page = CharVipFence::Shown();
    const Store::VipPreviligeInfo* row = VipPreviligeReader::Find(m_BrowsedLevel);
    // A browsed level without a row falls back to the lead's own. With neither, the page stays as
    // it was.
    if (!row) row = VipPreviligeReader::Find(GetVipLevel());
    if (!page || !row) return;

    page->SetNextVip(format(TextById(CharacterText::VipLevel), m_BrowsedLevel));
    page->ResetPrivileges(static_cast<int>(row->previliges.size()));
    for (int i = 0; i < std::ssize(row->previliges); ++i) page->SetPrivilege(i, row->previliges[i], Engine::kWhite);
    page->SetArrowButtonBright(CharVipFence::ARROW_LEFT, m_BrowsedLevel != 1);
    page->SetArrowButtonBright(CharVipFence::ARROW_RIGHT,
                               m_BrowsedLevel == 1 || VipPreviligeReader::Find(m_BrowsedLevel + 1));
}

// The body is a signed step: -1 from level 1 stays at 1.
void VipProxy::UI_CharVipFence_ClickPageArrow(const VekMVC::Notification& note) {
    m_BrowsedLevel = std::clamp(m_BrowsedLevel + Vek::PtrToInt(note.getBody()), 1, kHighestBrowsedLevel);
    RefreshVipPrevilegeList();
}

// The mall is where diamonds are topped up, so the page takes the player there and back.
void VipProxy::UI_CharVipFence_Charge() {
    Say(CharacterText::HowToCharge);
    ItemProxy::Instance()->OpenMall("CharInfo");
}

void VipProxy::UI_CharVipFence_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

// Asks for the lowest award not yet taken, one a click: with id 2 at level 4 it requests 3.
void VipProxy::UI_CharVipFence_GetAward() {
    if (Lead().vip_award_id() < GetVipLevel()) {
        Req_TakeVipAward(Lead().vip_award_id() + 1);
    } else {
        Say(CharacterText::NoVipAward);
    }
}

void VipProxy::Req_TakeVipAward(int level) {
    pb::RequestTakeVipAward request;
    request.set_vip_award_id(level);
    SendCmd(request);
}

void VipProxy::handleResponseTakeVipAward(const pb::ResponseTakeVipAward& response) {
    Say(CharacterText::VipAwardTaken);
    // Goes first, because RefreshVip chooses the award to show from the character data that
    // CharInfoProxy holds.
    CharInfoProxy::Instance()->AfterTakeVipAward(response.vip_award_id());
    RefreshVip();
}

void VipProxy::RefreshPrevilegeFunction() const {
    CharPrevilegeFence* page = CharPrevilegeFence::Shown();
    if (!page) return;
    // Those that the lead has, and the next one.
    const int level = GetVipLevel();
    // Entry i needs level i + 1. At level 2 three entries are listed: two with their own ids, and
    // the third as kLocked with the text for level 3. From level 6 on all are listed and none is
    // locked.
    const int listed = std::min(level + 1, static_cast<int>(kPrevileges.size()));
    page->ResetPrivileges(listed);
    for (int i = 0; i < listed; ++i) {
        const char* name = TextById(kPrevileges[i].name);
        if (i < level) {
            page->SetPrivilege(i, name, TextById(CharacterText::PrivilegeAvailable), kPrevileges[i].id);
        } else {
            page->SetPrivilege(i, name, format(TextById(CharacterText::NeedsVipLevel), i + 1), kLocked);
        }
    }
}

void VipProxy::UI_CharPrevilegeFence_Btn(const VekMVC::Notification& note) {
    switch (Vek::PtrToInt(note.getBody())) {
        case kLocked: Say(CharacterText::PrivilegeLocked); break;
        case kRepair: ItemProxy::Req_RemoteOpenEquipRepair(); break;
        case kItemAuction: AuctionProxy::Instance()->Active_Auction_Item_Panel(kOpener); break;
        case kGoldAuction: AuctionProxy::Instance()->Active_Auction_Money_Panel(kOpener); break;
        case kShop: ItemProxy::Instance()->Active_ShopPanel(0, kOpener); break;
        case kWarehouse: ItemProxy::Instance()->Active_SafePanel(kOpener); break;
        // kLootToBag ends here, as it opens no window.
        default: break;
    }
}
