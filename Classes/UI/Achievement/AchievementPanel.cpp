/*
 * Connects the achievement window's tabs and exit button, and places its hosted pages.
 */
#include "UI/Achievement/AchievementPanel.h"

#include "UI/Core/PanelKit.h"

void AchievementPanel::init() {
    InitPages(UI_CHARACTER_PAGE, Find("bg/pagebk"));
    NotifyOnClick(Find("bg/exit"), UI_CHARACTER_EXIT, Feedback::Sound);
    HostFencesAt(Find("dummypos"), WhenHidden::Keep);
}
