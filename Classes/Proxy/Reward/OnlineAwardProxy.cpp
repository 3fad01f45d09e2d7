/*
 * Follows the online award in turn from the server's state and counts its remaining time down
 * locally between pushes. Entering the game and each update push go through the same state copy,
 * after which the HUD button is redrawn. When the countdown runs out, the award becomes takeable
 * on the client without waiting for a message. A take request only records a pending id; the next
 * push moves the state on and tells whether the take succeeded.
 */
#include "Proxy/Reward/OnlineAwardProxy.h"

#include <algorithm>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoOnlineRewards.pb.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Reward/RewardText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/RewardTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Reward/OnlineAwardPanel.h"
#include "Vek/Format.h"

namespace {

/// Longer than any wait the server gives, and short enough to count in an int.
constexpr float kLongestWait = 1e9f;

}  // namespace

OnlineAwardProxy::OnlineAwardProxy() : Proxy("OnlineAwardProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void OnlineAwardProxy::RegisterProtocol() {
    BindHandler(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_UPDATE_INFO,
                &OnlineAwardProxy::handleNotifyOnlineRewardsUpdateInfo);
    RegisterRequest<pb::RequestOnlineRewardsTakeAward>(pb::MSG_ONLINE_REWARDS, pb::OP_ONLINE_REWARDS_TAKE_AWARD);
}

void OnlineAwardProxy::RegisterUIEvent() {
    Observe(OnlineAwardPanel::UI_ONLINEAWARD_EXIT, &OnlineAwardProxy::UI_OnlineAward_Exit);
    Observe(OnlineAwardPanel::UI_ONLINEAWARD_GET, &OnlineAwardProxy::UI_OnlineAward_Get);
    Observe(OnlineAwardPanel::UI_ONLINEAWARD_CLICK_ITEM, &OnlineAwardProxy::UI_OnlineAward_ClickAward);
    Observe(MainPanel::UI_MAIN_CLICK_ONLINEAWARD, &OnlineAwardProxy::UI_Main_OnlineAward);
}

void OnlineAwardProxy::AfterEnterGame(const pb::CharBinaryData& data) {
    TakeState(data.onlinerewards_data());
    RefreshMainOnlineAwardButton();
}

// Marking the state finished is what stops the countdown in Update. The award id and time left may
// stay stale, since the next entry overwrites them.
void OnlineAwardProxy::onLogout() {
    m_Finished = true;
    m_CanTake = false;
    m_PendingTakeId = 0;
}

// `m_Flag` keeps the server's word while `m_Finished` is also set by a logout, so the two can
// differ until the next entry. An award whose time is already 0 is takeable at once.
void OnlineAwardProxy::TakeState(const pb::OnlineRewardsData& state) {
    m_AwardId = state.id();
    m_LeftTime = static_cast<float>(state.time());
    m_Flag = m_Finished = state.flag();
    m_CanTake = !m_Flag && m_LeftTime <= 0;
}

void OnlineAwardProxy::handleNotifyOnlineRewardsUpdateInfo(const pb::NotifyOnlineRewardsUpdateInfo& notice) {
    const pb::OnlineRewardsData& state = notice.data();
    // A refused take is answered by the same award in turn, which is no success.
    const bool taken = m_PendingTakeId != 0 && (state.id() != m_PendingTakeId || (state.flag() && !m_Flag));
    TakeState(state);
    RefreshOnlineAward();
    RefreshMainOnlineAwardButton();
    if (taken) Say(RewardText::AwardReceived);
    m_PendingTakeId = 0;
}

void OnlineAwardProxy::Req_OnlineRewardsTakeAward(int id) {
    pb::RequestOnlineRewardsTakeAward request;
    request.set_id(id);
    SendCmd(request);
    m_PendingTakeId = id;
}

void OnlineAwardProxy::RefreshMainOnlineAwardButton() const {
    MainPanel* hud = UIAdmin::FetchPanel<MainPanel>();
    hud->SetMainButtonVisible(MainPanel::BTN_ONLINEAWARD, !m_Finished);
    // The time text is blanked only when the award is ready; during a wait, Update writes it.
    if (m_CanTake) hud->SetOnlineAwardTime("");
    hud->SetButtonCautionTag(MainPanel::BTN_ONLINEAWARD, m_CanTake);
}

void OnlineAwardProxy::Update(float dt) {
    Proxy::Update(dt);
    // Nothing runs before the first entry either, as `m_Finished` starts out true.
    if (m_Finished || m_CanTake) return;
    if (m_LeftTime > 0) {
        m_LeftTime -= dt;
        // The clamp keeps the frame that overshoots zero from showing a negative time, and keeps
        // the value within what an int can hold. 125.7 seconds left becomes 125 and shows as
        // 02:05.
        const int seconds = static_cast<int>(std::clamp(m_LeftTime, 0.f, kLongestWait));
        UIAdmin::FetchPanel<MainPanel>()->SetOnlineAwardTime(
            UtilityHelper::format("%02d:%02d", seconds / 60, seconds % 60));
        return;
    }
    // Reached on the update after the one that brought the time to zero or below. Setting the flag
    // makes later updates return early, so the button and window are redrawn once.
    m_CanTake = !m_Flag;
    RefreshMainOnlineAwardButton();
    RefreshOnlineAward();
}

void OnlineAwardProxy::RefreshOnlineAward() const {
    OnlineAwardPanel* panel = UIAdmin::ShownPanel<OnlineAwardPanel>();
    if (!panel) return;
    panel->ResetAwards();
    for (int index = 0; const Store::OnlineAwardInfo& row : OnlineAwardReader::All()) {
        const Store::ItemInfo* item = ItemReader::Find(row.itemId);
        if (!item) continue;
        // With award 3 in turn, awards 1 and 2 show as taken, 3 can be taken once its time is up,
        // and 4 is still waiting. When everything is finished, all rows show as taken.
        const bool taken = row.id < m_AwardId || m_Finished;
        const bool canTake = row.id == m_AwardId && m_LeftTime <= 0 && !m_Finished;
        stItemWidgetInfo award = GeneratorCommonItemWidgetInfo(item);
        award.text1 = UtilityHelper::format("%d", row.count);
        panel->SetAward(index++, UtilityHelper::format(TextById(RewardText::MinutesOnline), row.time), award,
                        item->name, taken ? TextOrEmpty(RewardText::Taken) : "", !taken, canTake, row.id);
    }
}

void OnlineAwardProxy::UI_OnlineAward_Exit() {
    UIAdmin::SetVisible<OnlineAwardPanel>(false);
}

// The notification's body carries the award id itself, packed into the pointer; it is the row id
// that RefreshOnlineAward handed to the panel.
void OnlineAwardProxy::UI_OnlineAward_Get(const VekMVC::Notification& note) {
    Req_OnlineRewardsTakeAward(Vek::PtrToInt(note.getBody()));
}

void OnlineAwardProxy::UI_OnlineAward_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

void OnlineAwardProxy::UI_Main_OnlineAward() {
    // The window has to be visible before the refresh, which otherwise finds no panel to fill.
    UIAdmin::SetVisible<OnlineAwardPanel>(true);
    RefreshOnlineAward();
}
