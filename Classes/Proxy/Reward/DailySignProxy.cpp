/*
 * Mirrors the server's sign-in state and draws it in the award window and on the HUD button. A
 * click on the get button sends the current day and remembers it as pending; the day itself
 * changes only when the server pushes an update. That push replaces the state, redraws both places
 * and decides whether the pending request succeeded.
 */
#include "Proxy/Reward/DailySignProxy.h"

#include "ProtoCommon/ProtoDailySign.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Reward/RewardText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/RewardTables.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Reward/DailySignPanel.h"
#include "Vek/Format.h"

DailySignProxy::DailySignProxy() : Proxy("DailySignProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void DailySignProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestDailySignSign>(pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_SIGN);
    BindHandler(pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_UPDATE_INFO, &DailySignProxy::handleNotifyDailySignUpdateInfo);
}

void DailySignProxy::RegisterUIEvent() {
    Observe(DailySignPanel::UI_DAILYSIGN_EXIT, &DailySignProxy::UI_DailySign_Exit);
    Observe(DailySignPanel::UI_DAILYSIGN_GET, &DailySignProxy::UI_DailySign_Get);
    Observe(DailySignPanel::UI_DAILYSIGN_CLICK_ITEM, &DailySignProxy::UI_DailySign_ClickAward);
    Observe(MainPanel::UI_MAIN_CLICK_DAILYSIGN, &DailySignProxy::UI_Main_DailySign);
}

void DailySignProxy::Req_DailySignTakeAward() {
    pb::RequestDailySignSign request;
    request.set_id(m_SignDay);
    SendCmd(request);
    m_PendingSignDay = m_SignDay;
}

void DailySignProxy::handleNotifyDailySignUpdateInfo(const pb::NotifyDailySignUpdateInfo& notice) {
    m_SignDay = notice.data().id();
    m_CanSign = notice.can_sign();
    RefreshDailySign();
    UIAdmin::FetchPanel<MainPanel>()->SetButtonCautionTag(MainPanel::BTN_DAILYSIGN, m_CanSign);
    // Only a sign that moved the day on succeeded: a refused one is answered by the server's own day.
    const int64_t step = static_cast<int64_t>(m_SignDay) - m_PendingSignDay;
    // The double modulo keeps the result non-negative, so the wrap from the last day to the first
    // counts as one step: going from kDays to 1 gives 1 - kDays, which becomes 1. An unchanged day
    // gives 0 and no toast.
    const bool advanced = (step % DailySignPanel::kDays + DailySignPanel::kDays) % DailySignPanel::kDays == 1;
    if (m_PendingSignDay != 0 && advanced) {
        Say(RewardText::AwardReceived);
    }
    // Cleared whatever the outcome, so that a later push is not mistaken for the answer to this
    // request.
    m_PendingSignDay = 0;
}

void DailySignProxy::RefreshDailySign() const {
    DailySignPanel* panel = UIAdmin::ShownPanel<DailySignPanel>();
    if (!panel) return;
    panel->ResetAwards();
    panel->SetDayInfo(m_SignDay, m_CanSign);
    for (int index = 0; const Store::DailySignInfo& row : DailySignReader::All()) {
        const Store::ItemInfo* item = ItemReader::Find(row.itemId);
        // Skipping before `index++` leaves no gap in the slots. The day is therefore passed on its
        // own, as it may differ from the slot number.
        if (!item) continue;
        stItemWidgetInfo award = GeneratorCommonItemWidgetInfo(item);
        award.text1 = UtilityHelper::format("%d", row.count);
        // With day 5 in turn, days 1 to 4 show as signed, day 5 can be signed if the server allows
        // it, and day 6 is neither.
        panel->SetAward(index++, "", award, row.day < m_SignDay, row.day == m_SignDay && m_CanSign, row.day);
    }
}

void DailySignProxy::UI_DailySign_Exit() {
    UIAdmin::SetVisible<DailySignPanel>(false);
}

void DailySignProxy::UI_DailySign_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

void DailySignProxy::UI_Main_DailySign() {
    // Shown first, because the refresh returns early when no shown panel is found.
    UIAdmin::SetVisible<DailySignPanel>(true);
    RefreshDailySign();
}
