#include "Proxy/Guide/KillMonsterMissionGuide.h"

#include "Engine/Widgets/Button.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Map/BigMapPanel.h"
#include "UI/Mission/BriefMissionPanel.h"

namespace {

constexpr int kFirstLevelledMap = 11001;

}  // namespace

void KillMonsterMissionGuide::BackToMissionRow(Step step) {
    m_Step = step;
    PointAtMissionRow();
    // A monster that was selected before the mission began is not announced again.
    if (step <= Step::Attack && IsTarget(UnitAdmin::Instance()->GetSelectUnit())) PointAtAttackButton();
}

bool KillMonsterMissionGuide::IsTarget(const IUnit* unit) const {
    return unit && unit->GetMainType() == UNIT_TYPE_MONSTER && unit->GetInfo().modelId == m_Monster;
}

void KillMonsterMissionGuide::PointAtAttackButton() {
    m_Step = Step::Attack;
    PointBelow(UIAdmin::FetchPanel<ShortcutPanel>()->GetInteractionBtn());
}

bool KillMonsterMissionGuide::IsOnTrack() const {
    if (!IsArrowShown()) return false;
    return m_Step != Step::Attack || IsTarget(UnitAdmin::Instance()->GetSelectUnit());
}

void KillMonsterMissionGuide::Event_GetMission() {
    // The reports that keep coming find the arrow again when another unit has hidden it, when a map loaded after a
    // revival has taken the target away, or when the row that held it was drawn anew.
    if (m_Step != Step::Created && IsOnTrack()) return;
    if (UIAdmin::IsVisible<BriefMissionPanel>()) return PointAtBriefButton();
    BackToMissionRow(Step::Travel);
}

void KillMonsterMissionGuide::Event_CompleteMission() {
    if (m_Step != Step::HandIn) BackToMissionRow(Step::Complete);
}

void KillMonsterMissionGuide::Event_SelectUnit(const IUnit* unit) {
    // Auto-play goes on selecting behind the brief, where the arrow would be out of reach.
    if (m_Step > Step::Attack || UIAdmin::IsVisible<BriefMissionPanel>()) return;
    if (IsTarget(unit)) return PointAtAttackButton();
    if (m_Step < Step::Attack) return BackToMissionRow(Step::Travel);
    // Another unit hides the arrow on the attack button; once it is let go, the row leads on to the mission's monsters.
    if (unit) return HideArrow();
    if (!IsArrowShown()) BackToMissionRow(Step::Travel);
}

void KillMonsterMissionGuide::Event_OpenPanel(const std::string& name) {
    if (name == BriefMissionPanel::ms_Name) {
        if (m_Step == Step::Complete) {
            m_Step = Step::HandIn;
            if (!IsMissionComplete()) return;
        }
        PointAtBriefButton();
    } else if (name == BigMapPanel::ms_Name && IsFirstKillMonsterMission() && m_Step <= Step::Travel) {
        m_Step = Step::WorldMap;
        PointBelow(UIAdmin::FetchPanel<BigMapPanel>()->GetMapButton(kFirstLevelledMap));
    }
}

void KillMonsterMissionGuide::Event_ClosePanel(const std::string& name) {
    if (name == BriefMissionPanel::ms_Name) BackToMissionRow(m_Step > Step::Attack ? Step::Complete : m_Step);
}
