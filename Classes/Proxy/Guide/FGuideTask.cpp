/*
 * Gives the guides their ways to move, hide and query the arrow, all through UIAdmin, so that a
 * new target takes the place of the one before.
 */
#include "Proxy/Guide/FGuideTask.h"

#include "Engine/Widgets/Button.h"
#include "Proxy/Mission/MissionProxy.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/BriefMissionPanel.h"
#include "UI/Mission/QuickMissionFence.h"

bool FGuideTask::IsMissionComplete() const {
    return MissionProxy::Instance()->IsMissionComplete(m_Mission);
}

bool FGuideTask::IsArrowShown() {
    return UIAdmin::IsGuideTagShown();
}

void FGuideTask::HideArrow() {
    UIAdmin::SetWidgetGuideTagVisible(nullptr, false, false);
}

void FGuideTask::PointBelow(Widget* widget) {
    // The last flag is what tells the two sides apart: false puts the arrow below the widget, true
    // above it.
    UIAdmin::SetWidgetGuideTagVisible(widget, true, false);
}

void FGuideTask::PointAbove(Widget* widget) {
    UIAdmin::SetWidgetGuideTagVisible(widget, true, true);
}

void FGuideTask::PointAtMissionRow() const {
    if (QuickMissionFence* tracker = QuickMissionFence::Shown()) {
        PointBelow(tracker->GetMissionRoot_ByMissionId(m_Mission));
    }
}

void FGuideTask::PointAtBriefButton() {
    PointBelow(UIAdmin::FetchPanel<BriefMissionPanel>()->GetFunctionBtn());
}
