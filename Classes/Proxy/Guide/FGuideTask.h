#pragma once

#include <string>

#include "EngineTypes.h"

class IUnit;

using GuideMission = int;
using GuideMonster = int;

/// The guide of one mission. It hears only of that mission, and lives until the mission is closed.
class FGuideTask {
public:
    virtual ~FGuideTask() = default;

    GuideMission GetMission() const { return m_Mission; }

    virtual void Event_GetMission() = 0;
    virtual void Event_CompleteMission() = 0;
    // `name` is the panel's `ms_Name`. What a guide does to a panel comes back to it through these.
    virtual void Event_OpenPanel(const std::string& name) = 0;
    virtual void Event_ClosePanel(const std::string& name) = 0;
    /// Null when the selection was cleared.
    virtual void Event_SelectUnit(const IUnit* /*unit*/) {}
    virtual void Event_ShowShortCutMainBtn() {}
    virtual void Event_HideShortCutMainBtn() {}
    virtual void Event_UpdatePackage() {}
    virtual void Event_BagPageChange() {}
    virtual void Event_IntensifyPageChange(int /*page*/) {}

    static void HideArrow();

protected:
    explicit FGuideTask(GuideMission mission) : m_Mission(mission) {}

    bool IsMissionComplete() const;
    /// False once the arrow is hidden, or its widget has gone or is hidden: the next report then brings it back.
    static bool IsArrowShown();

    // Where the arrow stands. A null widget takes it off the screen.
    static void PointBelow(Widget* widget);
    static void PointAbove(Widget* widget);
    /// While the tracker is not shown, the arrow stays where it is.
    void PointAtMissionRow() const;
    static void PointAtBriefButton();

private:
    GuideMission m_Mission;
};
