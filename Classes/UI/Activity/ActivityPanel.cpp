/*
 * Sets up the activity window: tabs, exit button and the spot for its page.
 */
#include "UI/Activity/ActivityPanel.h"

#include "UI/Core/PanelKit.h"

void ActivityPanel::init() {
    InitPages(UI_ACTIVITY_PAGE, Find("bg/pagebk"));
    NotifyOnClick(Find("bg/exit"), UI_ACTIVITY_EXIT, Feedback::Sound);
    HostFencesAt(Find("bg/dummyfence"), WhenHidden::Keep);
}
