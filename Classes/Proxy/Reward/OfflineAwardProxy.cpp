/*
 * Opens the offline reward window when the server reports earnings, and fills it straight from
 * that message. Taking the reward sends an empty request, as the server needs no choice from the
 * player. The reply closes the window through the same notification that the panel's exit uses, so
 * both ways out end in one handler.
 */
#include "Proxy/Reward/OfflineAwardProxy.h"

#include "ProtoCommon/ProtoIdleFight.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Reward/OfflineRewardPanel.h"
#include "VekMVC/Notify.h"

OfflineAwardProxy::OfflineAwardProxy() : Proxy("OfflineAwardProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void OfflineAwardProxy::RegisterProtocol() {
    BindHandler(pb::MSG_IDLE_FIGHT, pb::OP_OFFLINE_REWARD_INFO, &OfflineAwardProxy::handleNotifyOfflineReward);
    // The request and its reply share one opcode: this line registers the outgoing side, the next
    // one binds the incoming side.
    RegisterRequest<pb::RequestTakeOfflineReward>(pb::MSG_IDLE_FIGHT, pb::OP_OFFLINE_REWARD_TAKE);
    BindHandler(pb::MSG_IDLE_FIGHT, pb::OP_OFFLINE_REWARD_TAKE, &OfflineAwardProxy::handleResponseTakeOfflineReward);
}

void OfflineAwardProxy::RegisterUIEvent() {
    Observe(OfflineRewardPanel::UI_OFFLINE_EXIT, &OfflineAwardProxy::UI_OfflineReward_Exit);
    Observe(OfflineRewardPanel::UI_OFFLINE_TAKE, &OfflineAwardProxy::UI_OfflineReward_Take);
}

void OfflineAwardProxy::handleNotifyOfflineReward(const pb::NotifyOfflineReward& notice) {
    const pb::OfflineRewardInfo& info = notice.info();
    OfflineRewardPanel* panel = UIAdmin::SetVisible<OfflineRewardPanel>(true);
    panel->setOfflineInfo(info.offline_time(), info.offline_time_max());
    panel->setMonsterInfo(info.monsters());
    panel->setExpInfo(info.exp());
    panel->setMoneyInfo(info.money());
}

void OfflineAwardProxy::Req_TakeOfflineReward() {
    SendCmd(pb::RequestTakeOfflineReward());
}

// The window stays open until this reply arrives; sending the request does not hide it.
void OfflineAwardProxy::handleResponseTakeOfflineReward() {
    Notify(OfflineRewardPanel::UI_OFFLINE_EXIT);
}

void OfflineAwardProxy::UI_OfflineReward_Exit() {
    UIAdmin::SetVisible<OfflineRewardPanel>(false);
}
