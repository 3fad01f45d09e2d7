#pragma once

#include <string>

#include "ProtoCommon/ProtoIdleFight.pb.h"
#include "VekMVC/Proxy.h"

/// The world map of the levelled maps: shows how far the player has come, and enters the level that is chosen.
class BigMapProxy : public VekMVC::Proxy, public Vek::Singleton<BigMapProxy> {
public:
    BigMapProxy();

    void Active_BigMapPanel();
    /// The level that is chosen; after entering, the one being played.
    int GetCurrentMapLevel() const { return m_Level; }
    /// The current map's name, with the level on a levelled map. Empty without a map.
    std::string GetCurrentMapTitle() const;

private:
    void RegisterProtocol();
    void RegisterObservers();

    void handleNotifyIdleFightUpdateBigMap(const pb::NotifyIdleFightUpdateBigMap& notice);
    void handleResponseEnterPveMap(const pb::ResponseEnterPveMap& response);

    void Active_MapLevelPanel();
    void RefreshBigMap();
    void RefreshMapLevel();
    /// On the selected map.
    bool IsLevelUnlocked(int level) const;

    void UI_BigMapExit();
    void UI_SeletBigMapDifficult(const VekMVC::Notification& note);
    void UI_BigMapGoHome();
    void UI_BigMapCickMap(const VekMVC::Notification& note);
    void UI_MapLevelExit();
    void UI_MapLevelBack();
    void UI_MapLevelClickLevel(const VekMVC::Notification& note);
    void UI_MapLevelClickAward(const VekMVC::Notification& note);
    void UI_MapLevelEnter();
    bool CB_GoHome(void*);

    pb::BigMapData m_Progress;
    // What is selected.
    int m_Difficulty = 0;
    int m_MapId = 0;
    int m_Level = 0;
};
