#pragma once

#include <deque>
#include <map>
#include <string>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "VekMVC/Proxy.h"

/// The two views of the current map: the radar in the HUD, and the window from which the player can walk to any place.
class MiniMapProxy : public VekMVC::Proxy, public Vek::Singleton<MiniMapProxy> {
public:
    /// Sent as the lead moves.
    static inline const int PROXY_MINIMAP_REFRESHLEADTAG = NextUIEventId();

    MiniMapProxy();

    void AfterLoadScene(std::string picture);
    /// Answers that a lost connection still owed will never come.
    void onLogout() override { m_AskedMaps.clear(); }
    /// Redraws the radar (MiniMapProxyRadar.cpp).
    void Update(float dt) override;

    /// The server is asked only once for each map.
    void Req_GetBigMapInfo(int mapId);
    // The first match; null when there is none, or the map's lists have not come.
    const pb::BigMapNpcInfo* GetMapNpcInfo(int mapId, int npcId) const;
    const pb::BigMapMonsterInfo* GetMapMonsterInfo(int mapId, int monsterId) const;
    const pb::BigMapJumpPointInfo* GetMapJumpPointInfo(int mapId, int targetMapId) const;

private:
    /// A map's NPCs, monsters and exits. Their places are tiles, with the row counted from the top.
    using stMapInfo = pb::ResponseGetBigMapInfo;

    static constexpr float kDegreesPerFacing = 90;

    void RegisterProtocol();
    void RegisterObservers();
    /// Empty until the server has answered.
    const stMapInfo& InfoOf(int mapId) const;

    void handleResponseGetBigMapInfo(const pb::ResponseGetBigMapInfo& response);
    void RefreshMiniMapInfo(int mapId);
    void RefreshMiniMapLeadPosition();
    void WalkToTile(int column, int row);

    void UI_Main_MiniMap();
    void UI_MiniMap_Exit();
    void UI_MiniMap_Home();
    void UI_MiniMap_Click_Map(const VekMVC::Notification& note);
    void UI_MiniMap_Click_Info_Npc(const VekMVC::Notification& note);
    void UI_MiniMap_Click_Info_Monster(const VekMVC::Notification& note);
    void UI_MiniMap_Click_Info_JumpPoint(const VekMVC::Notification& note);
    void UI_MiniMap_TouchMoved() { m_FollowLead = false; }

    std::string m_Picture;
    int m_MapId = 0;
    std::map<int, stMapInfo> m_MapInfos;
    /// Oldest first. An answer does not say which map it describes.
    std::deque<int> m_AskedMaps;
    bool m_FollowLead = true;
    int m_FramesSinceRadar = 0;
};
