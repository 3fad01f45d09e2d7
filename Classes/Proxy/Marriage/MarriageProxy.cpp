/*
 * Carries weddings and divorces between the panels, the server and the character data. Choosing a
 * ceremony stores its mode, applying asks the player to confirm the price, and only the confirmed
 * callback sends the request. The partner's side starts with a question from the server, and the
 * yes or no goes back under the same operation. Divorce runs the same way, except that the player
 * picks one of two kinds instead of a ceremony. Nothing counts as done until a notice with result
 * 0 arrives, and only then is the character data changed.
 */
#include "Proxy/Marriage/MarriageProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Confirm.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Marriage/MarriageText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/SocialTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"
#include "UI/Marriage/MarriageApplyPanel.h"
#include "Vek/Format.h"

namespace {

// These two values are sent as the type of the divorce request, so they must agree with what the
// server expects.
constexpr int kDivorceByConsent = 0;
constexpr int kDivorceAlone = 1;

}  // namespace

MarriageProxy::MarriageProxy() : Proxy("MarriageProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

// Each operation is used in both directions. For the two ASK operations the incoming message is
// the question and the outgoing one is this player's answer; for the other two, the outgoing
// message is the wish and the incoming one is the outcome.
void MarriageProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestMarry>(pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY);
    RegisterRequest<pb::RequestAskMarry>(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_MARRY);
    RegisterRequest<pb::RequestUnmarry>(pb::MSG_RELATIONS, pb::OP_MARRIAGE_UNMARRY);
    RegisterRequest<pb::RequestAskUnmarry>(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_UNMARRY);

    BindHandler(pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY, &MarriageProxy::handleNotifyMarry);
    BindHandler(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_MARRY, &MarriageProxy::handleRequestAskMarry);
    BindHandler(pb::MSG_RELATIONS, pb::OP_MARRIAGE_UNMARRY, &MarriageProxy::handleNotifyUnmarry);
    BindHandler(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_UNMARRY, &MarriageProxy::handleRequestAskUnmarry);
}

void MarriageProxy::RegisterUIEvent() {
    Observe(MarriageApplyPanel::UI_MARRIAGEAPPLY_EXIT, &MarriageProxy::UI_MarriageApply_Exit);
    Observe(MarriageApplyPanel::UI_MARRIAGEAPPLY_SELECTMODE, &MarriageProxy::UI_MarriageApply_SelectMode);
    Observe(MarriageApplyPanel::UI_MARRIAGEAPPLY_APPLY, &MarriageProxy::UI_MarriageApply_Apply);
    Observe(MarriageApplyPanel::UI_MARRIAGEAPPLY_CLICK_ITEM, &MarriageProxy::UI_MarriageApply_Click_Item);
}

void MarriageProxy::Active_Marriage_Apply_Panel() {
    // Forgets the choice made on an earlier visit, so that applying without a new choice ends in
    // the NoCeremonyChosen message.
    m_SelectMode = kNoMode;
    MarriageApplyPanel* panel = UIAdmin::SetVisible<MarriageApplyPanel>(true);
    panel->ResetModes(std::ssize(MarriageReader::All()));
    int row = 0;
    // The row is only the position on the panel. The mode is handed over as well, because the
    // selection event is looked up by mode and not by position.
    for (const Store::MarriageInfo& mode : MarriageReader::All()) panel->SetMode(row++, mode.name, mode.mode);
    panel->SetPrice(0);
    panel->ResetItem();
    panel->SetSelectMode(TextById(MarriageText::ChooseCeremony));
}

void MarriageProxy::UI_MarriageApply_Exit() {
    UIAdmin::SetVisible<MarriageApplyPanel>(false);
}

// The body of the note is a mode. An unknown one changes nothing, so the earlier choice and its
// price stay.
void MarriageProxy::UI_MarriageApply_SelectMode(const VekMVC::Notification& note) {
    const Store::MarriageInfo* mode = MarriageReader::Find(Vek::PtrToInt(note.getBody()));
    if (!mode) return;
    m_SelectMode = mode->mode;
    MarriageApplyPanel* panel = UIAdmin::FetchPanel<MarriageApplyPanel>();
    panel->SetSelectMode(mode->name);
    panel->SetPrice(mode->cost);
    // Ceremonies may have different numbers of items, so the slots are emptied first; otherwise a
    // shorter list would leave items of the previous choice on show.
    panel->ResetItem();
    for (int slot = 0; slot < std::ssize(mode->sendItems); ++slot) {
        const Store::ItemInfo* item = ItemReader::Find(mode->sendItems[slot].itemId);
        // An item that the table lacks leaves its slot empty, and the later items keep their own
        // slot numbers.
        if (item) panel->SetItem(slot, GeneratorCommonItemWidgetInfo(item));
    }
}

void MarriageProxy::UI_MarriageApply_Click_Item(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

// Sends nothing itself: the request goes out from CB_Marry once the player has answered the price
// question.
void MarriageProxy::UI_MarriageApply_Apply() {
    const Store::MarriageInfo* mode = MarriageReader::Find(m_SelectMode);
    if (!mode) return Say(MarriageText::NoCeremonyChosen);
    // The mode travels inside the callback, so the request carries the ceremony whose price was
    // shown even if m_SelectMode changes before the answer.
    InsistOnAnswer(UtilityHelper::format(TextById(MarriageText::ConfirmPrice), mode->cost),
                   Vek::MakeCallBack(this, &MarriageProxy::CB_Marry, Vek::IntToPtr(m_SelectMode)));
}

bool MarriageProxy::CB_Marry(void* mode) {
    Req_Marry(Vek::PtrToInt(mode));
    return true;
}

void MarriageProxy::Req_Marry(int mode) {
    pb::RequestMarry request;
    request.set_type(mode);
    SendCmd(request);
}

void MarriageProxy::handleRequestAskMarry() {
    AskToAccept(TextById(MarriageText::Proposal), this, &MarriageProxy::CB_ResponseAskMarry);
}

// The answer is coded in the pointer itself: null means no and anything else means yes. A refusal
// is sent too, not just an acceptance.
bool MarriageProxy::CB_ResponseAskMarry(void* agree) {
    Req_AskMarry(agree != nullptr);
    return true;
}

void MarriageProxy::Req_AskMarry(bool agree) {
    pb::RequestAskMarry request;
    request.set_agree(agree);
    SendCmd(request);
}

// Any result but 0 is a failure, which leaves the apply panel as it is and the character data
// untouched.
void MarriageProxy::handleNotifyMarry(const pb::NotifyMarry& notice) {
    if (notice.result() != 0) return Say(MarriageText::NotMarried);
    Say(MarriageText::Married);
    UIAdmin::SetVisible<MarriageApplyPanel>(false);
    CharInfoProxy::Instance()->AfterMarry(notice.info().name());
}

// Offers both kinds of divorce in one dialog, with the price from the server's game config in the
// text. Each button has its own callback, which carries the kind that CB_UnMarry sends on.
void MarriageProxy::Active_Un_Marriage_Panel() {
    const int cost = MainProxy::Instance()->GetGameConfig().unmarry_gold();
    const auto divorce = [this](int type) {
        return Vek::MakeCallBack(this, &MarriageProxy::CB_UnMarry, Vek::IntToPtr(type));
    };
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1(
        "", UtilityHelper::format(TextById(MarriageText::DivorceCost), cost), divorce(kDivorceAlone),
        TextById(MarriageText::DivorceAlone), divorce(kDivorceByConsent), TextById(MarriageText::DivorceByConsent),
        /*exitEnabled=*/true);
}

bool MarriageProxy::CB_UnMarry(void* type) {
    Req_Unmarry(Vek::PtrToInt(type));
    return true;
}

void MarriageProxy::Req_Unmarry(int type) {
    pb::RequestUnmarry request;
    request.set_type(type);
    SendCmd(request);
}

void MarriageProxy::handleRequestAskUnmarry() {
    AskToAccept(TextById(MarriageText::DivorceAsked), this, &MarriageProxy::CB_ResponseAskUnMarry);
}

// Reads the answer as CB_ResponseAskMarry does: null is a refusal, and it is sent as well.
bool MarriageProxy::CB_ResponseAskUnMarry(void* agree) {
    Req_AskUnmarry(agree != nullptr);
    return true;
}

void MarriageProxy::Req_AskUnmarry(bool agree) {
    pb::RequestAskUnmarry request;
    request.set_agree(agree);
    SendCmd(request);
}

// Like handleNotifyMarry, it updates the character data only on result 0.
void MarriageProxy::handleNotifyUnmarry(const pb::NotifyUnmarry& notice) {
    if (notice.result() != 0) return Say(MarriageText::NotDivorced);
    Say(MarriageText::Divorced);
    CharInfoProxy::Instance()->AfterUnMarry();
}
