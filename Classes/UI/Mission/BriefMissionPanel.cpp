/*
 * Shows one mission by binding the shared mission view to its root, and adds only the name and the
 * exit.
 */
#include "UI/Mission/BriefMissionPanel.h"

#include "UI/Core/PanelKit.h"

void BriefMissionPanel::init() {
    Widget* root = Find("root");
    m_MissionName = root->Child<Text>("name");
    BindMissionView(root, UI_BRIEF_MISSION_CLICK_AWARD_ITEM);
    NotifyOnClick(root->Child("exit"), UI_BRIEF_MISSION_EXIT);
}

void BriefMissionPanel::SetMissionName(StringArg text) {
    UIUtility::SetTextOrHide(m_MissionName, text);
}
