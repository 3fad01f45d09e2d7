#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The mission tracker, a page of the HUD's side panel.
class QuickMissionFence : public Fence<QuickMissionFence> {
public:
    static inline const int UI_QUICK_MISSION_CLICK_MISSION = NextUIEventId();  ///< Body: the mission id.

    QuickMissionFence() : Fence("gui/quick_mission_fence") {}

    void ResetMissions(int count) { m_Missions.create(count); }
    void SetMissions(int index, StringArg name, StringArg info, Rgb3 infoColor, int missionId);
    /// Null when no row shows that mission.
    Widget* GetMissionRoot_ByMissionId(int missionId);

private:
    struct Mission {
        Widget* root;
        Text* name;
        Text* info;
    };

    void InitRoot() override;
    Mission BindMission(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Mission> m_Missions;
    /// Falls with each row, so that the tutorial's arrow under one row is drawn over the next.
    int m_NextRowZ = 10000;
};
