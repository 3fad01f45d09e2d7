#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Mission/MissionView.h"

/// The mission log, a page of the character window: a list of missions beside the selected one.
class CharMissionFence : public Fence<CharMissionFence>, public MissionView {
public:
    static inline const int UI_MISSION_CLICK_MISSION = NextUIEventId();     ///< Body: the mission id.
    static inline const int UI_MISSION_CLICK_AWARD_ITEM = NextUIEventId();  ///< Body: the item's table id.
    static inline const int UI_MISSION_GIVEUP = NextUIEventId();

    CharMissionFence() : Fence("gui/char_mission_fence") {}

    void ResetMissions(int count) { m_Missions.create(count); }
    void SetMission(int index, StringArg title, Rgb3 color, int missionId);
    void SelectMission(int index);
    void SetGiveupEnable(bool enabled) { m_GiveUp->SetEnabled(enabled); }

private:
    struct Mission {
        Widget* root;
        Text* title;
    };

    void InitRoot() override;
    Mission BindMission(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Mission> m_Missions;
    Widget* m_GiveUp = nullptr;
};
