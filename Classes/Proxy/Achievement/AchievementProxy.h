#pragma once

#include <vector>

#include "ProtoCommon/ProtoAchievement.pb.h"
#include "VekMVC/Proxy.h"

/// The achievement window. It holds the records of the last list that the server sent, shows one page of the table
/// with them, and takes awards.
class AchievementProxy : public VekMVC::Proxy, public Vek::Singleton<AchievementProxy> {
public:
    AchievementProxy();

    /// Null when the server has sent none.
    const pb::AchievementData* GetAchievementData(int id) const;

    void Req_GetAchievementList();
    void Req_TakeAchievementAward(int id);
    void RefreshAchievements();
    /// The marks on the tabs whose awards wait.
    void RefreshAchievementsPage();

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    void handleResponseGetAchievementList(const pb::ResponseGetAchievementList& response);
    void handleResponseTakeAchievementAward(const pb::ResponseTakeAchievementAward& response);
    void UI_Main_Achievement();
    void UI_Achievement_Exit();
    void UI_Achievement_Page(const VekMVC::Notification& note);
    void UI_AchievementListFence_ClickAward(const VekMVC::Notification& note);
    void UI_AchievementListFence_GetAward(const VekMVC::Notification& note);

    int m_CurrentPage = 0;
    std::vector<pb::AchievementData> m_Achievements;
};
