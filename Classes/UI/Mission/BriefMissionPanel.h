#pragma once

#include "UI/Core/IBasePanel.h"
#include "UI/Mission/MissionView.h"

/// One mission, with the one thing that can be done about it now.
class BriefMissionPanel : public IBasePanel, public MissionView {
public:
    static inline const std::string ms_Name = "BriefMission";

    static inline const int UI_BRIEF_MISSION_CLICK_AWARD_ITEM = NextUIEventId();  ///< Body: the item's table id.
    static inline const int UI_BRIEF_MISSION_EXIT = NextUIEventId();

    BriefMissionPanel() : IBasePanel(ms_Name, "gui/brief_mission_panel", PANEL_POPUP) {}

    void SetMissionName(StringArg text);

private:
    void init() override;

    Text* m_MissionName = nullptr;
};
