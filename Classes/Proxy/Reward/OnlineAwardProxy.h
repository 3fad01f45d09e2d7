#pragma once

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

namespace pb {
class NotifyOnlineRewardsUpdateInfo;
}

/// The awards for time spent online: the one in turn, counted down on the HUD's button, and the window of them all.
class OnlineAwardProxy : public VekMVC::Proxy, public Vek::Singleton<OnlineAwardProxy> {
public:
    OnlineAwardProxy();

    void AfterEnterGame(const pb::CharBinaryData& data);

    void Update(float dt) override;
    /// Idle until the next entry, which brings the state anew.
    void onLogout() override;

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    void TakeState(const pb::OnlineRewardsData& state);
    void handleNotifyOnlineRewardsUpdateInfo(const pb::NotifyOnlineRewardsUpdateInfo& notice);
    void Req_OnlineRewardsTakeAward(int id);
    void RefreshMainOnlineAwardButton() const;
    void RefreshOnlineAward() const;

    void UI_OnlineAward_Exit();
    void UI_OnlineAward_Get(const VekMVC::Notification& note);
    void UI_OnlineAward_ClickAward(const VekMVC::Notification& note);
    void UI_Main_OnlineAward();

    int m_AwardId = 0;     ///< The award in turn.
    float m_LeftTime = 0;  ///< Seconds online still needed for it.
    bool m_Flag = false;   ///< As the server last said: no award is left.
    bool m_CanTake = false;
    bool m_Finished = true;   ///< Nothing to count: no award is left, or no game is entered.
    int m_PendingTakeId = 0;  ///< The award of a take request that no push has answered yet.
};
