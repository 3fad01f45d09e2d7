#include "Proxy/Guide/KillMonsterMissionGuide.h"

#include "Engine/Widgets/Button.h"
#include "Scene/Unit/IUnit.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Mission/BriefMissionPanel.h"

void KillMonsterMissionGuide::BackToMissionRow(Step step) {
    m_Step = step;
    PointAtMissionRow();
}

void KillMonsterMissionGuide::Event_GetMission() {
    if (m_Step != Step::Created) return;
    if (UIAdmin::IsVisible<BriefMissionPanel>()) return PointAtBriefButton();
    BackToMissionRow(Step::Travel);
}

void KillMonsterMissionGuide::Event_CompleteMission() {
    if (m_Step != Step::HandIn) BackToMissionRow(Step::Complete);
}

void KillMonsterMissionGuide::Event_SelectUnit(const IUnit* unit) {
    if (m_Step > Step::Attack) return;
    if (unit && unit->GetMainType() == UNIT_TYPE_MONSTER && unit->GetInfo().modelId == m_Monster) {
        m_Step = Step::Attack;
        PointBelow(UIAdmin::FetchPanel<ShortcutPanel>()->GetInteractionBtn());
    } else if (m_Step < Step::Attack) {
        BackToMissionRow(Step::Travel);
    } else if (unit) {
        HideArrow();
    }
}

void KillMonsterMissionGuide::Event_OpenPanel(const std::string& name) {
    if (name == BriefMissionPanel::ms_Name) {
        if (m_Step == Step::Complete) {
            m_Step = Step::HandIn;
            if (!IsMissionComplete()) return;
        }
        PointAtBriefButton();
    }
}

void KillMonsterMissionGuide::Event_ClosePanel(const std::string& name) {
    if (name == BriefMissionPanel::ms_Name) BackToMissionRow(m_Step > Step::Attack ? Step::Complete : m_Step);
}
