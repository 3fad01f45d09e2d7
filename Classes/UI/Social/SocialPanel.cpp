#include "UI/Social/SocialPanel.h"

#include "UI/Core/PanelKit.h"

void SocialPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_SOCIAL_EXIT, Feedback::Sound);
    InitPages(UI_SOCIAL_PAGE, bg->Child("pagebk"));
    HostFencesAt(bg->Child("dummyfence"), WhenHidden::Detach);
}
