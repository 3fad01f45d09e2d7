#pragma once

#include <vector>

#include "ProtoCommon/ProtoActivity.pb.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

/// The timed events: their schedules and the player's counts as the server last listed them, the window that
/// groups them by the server's clock, and the requests that take an award or join.
class ActivityProxy : public VekMVC::Proxy, public Vek::Singleton<ActivityProxy> {
public:
    ActivityProxy();

    /// Null when there is none.
    const pb::ActivityData* GetActivityData(int id) const;
    const pb::ActivityTimeInfo* GetActivityTime(int id) const;

    void Req_GetActivityList();
    void RefreshActivity();
    /// The marks on the tabs that hold something to do now.
    void RefreshActivityPage() const;

private:
    void RegisterProtocol();
    void RegisterUIEvent();
    int TimesDone(int id) const;

    // The list: ActivityProxy.cpp
    void handleResponseGetActivityList(const pb::ResponseGetActivityList& answer);
    void UI_Main_Activity();
    void UI_Activity_Exit();
    void UI_Activity_Page(const VekMVC::Notification& note);

    // The selected event: ActivityProxyDetails.cpp
    void RefreshActivityContent();
    void Req_TakeActivityAward(int id);
    void Req_JoinActivity(int type, int id);
    void handleResponseTakeActivityAward(const pb::ResponseTakeActivityAward& answer);
    void UI_ActivityListFence_ClickActivity(const VekMVC::Notification& note);
    void UI_ActivityListFence_Go();
    void UI_ActivityListFence_ClickAward(const VekMVC::Notification& note);

    int m_CurrentPage = 0;  ///< The tab that is listed.
    std::vector<pb::ActivityData> m_Activitys;
    std::vector<pb::ActivityTimeInfo> m_TimeInfos;
    int m_SelectActivity = 0;  ///< 0 for none.
};
