#pragma once

#include <array>
#include <vector>

#include "ProtoCommon/ProtoTopList.pb.h"
#include "VekMVC/Proxy.h"

/// The rankings window. It keeps each list that the server sent until the window closes, asks for a list whose tab
/// is shown while it has none, and marks the player's own row.
class TopListProxy : public VekMVC::Proxy, public Vek::Singleton<TopListProxy> {
public:
    TopListProxy();

    void Req_GetTopList(pb::TopListType type);
    void Active_TopListPanel();
    /// A type above the last list is ignored.
    void SetTopListPage(unsigned type);
    void RefreshTopList();

    void onLogout() override;

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    void handleResponseGetTopList(const pb::ResponseGetTopList& response);
    void UI_Main_TopList() { Active_TopListPanel(); }
    void UI_TopList_Exit();
    void UI_TopListLevel_Page(const VekMVC::Notification& note);

    bool HasRows(pb::TopListType type) const;
    void ClearRows();
    void RefreshTopList_Level();
    void RefreshTopList_Money();
    void RefreshTopList_Grade();
    void RefreshTopList_Guild();

    pb::TopListType m_CurrentType = pb::TOP_LEVEL;
    std::vector<pb::TopLevelInfo> m_LevelRows;
    std::vector<pb::TopGradeInfo> m_GradeRows;
    std::vector<pb::TopMoneyInfo> m_MoneyRows;
    std::vector<pb::TopGuildGardeInfo> m_GuildRows;
    /// By `pb::TopListType`; 0 is not ranked.
    std::array<int, pb::TOP_Count> m_MyOrders{};
};
