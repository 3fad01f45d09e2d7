#pragma once

#include "Proxy/Guide/FGuideTask.h"

/// Leads from the tracker to the monster and the attack button, and back to the tracker to hand the mission in.
class KillMonsterMissionGuide final : public FGuideTask {
public:
    KillMonsterMissionGuide(GuideMission mission, GuideMonster monster) : FGuideTask(mission), m_Monster(monster) {}

    void Event_GetMission() override;
    void Event_CompleteMission() override;
    void Event_OpenPanel(const std::string& name) override;
    void Event_ClosePanel(const std::string& name) override;
    void Event_SelectUnit(const IUnit* unit) override;

private:
    /// Compared by their order.
    enum class Step { Created, Travel, WorldMap, Attack, Complete, HandIn };

    bool IsFirstKillMonsterMission() const { return GetMission() == 1; }
    bool IsTarget(const IUnit* unit) const;
    /// The arrow is shown, and on the attack button only while the target is selected.
    bool IsOnTrack() const;
    void BackToMissionRow(Step step);
    void PointAtAttackButton();

    GuideMonster m_Monster;
    Step m_Step = Step::Created;
};
