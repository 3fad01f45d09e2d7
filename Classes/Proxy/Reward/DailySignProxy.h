#pragma once

#include "VekMVC/Proxy.h"

namespace pb {
class NotifyDailySignUpdateInfo;
}

/// The daily sign-in: the day in turn and whether it can be signed, as the server last pushed them, the window with
/// a month of awards, and the mark on the HUD's button while a day waits.
class DailySignProxy : public VekMVC::Proxy, public Vek::Singleton<DailySignProxy> {
public:
    DailySignProxy();

    void onLogout() override { m_PendingSignDay = 0; }

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    void Req_DailySignTakeAward();
    void RefreshDailySign() const;
    void handleNotifyDailySignUpdateInfo(const pb::NotifyDailySignUpdateInfo& notice);

    void UI_DailySign_Exit();
    void UI_DailySign_Get() { Req_DailySignTakeAward(); }
    void UI_DailySign_ClickAward(const VekMVC::Notification& note);
    void UI_Main_DailySign();

    int m_SignDay = 0;  ///< From 1; the days before it are signed.
    bool m_CanSign = false;
    int m_PendingSignDay = 0;  ///< The day of a sign request that no push has answered yet.
};
