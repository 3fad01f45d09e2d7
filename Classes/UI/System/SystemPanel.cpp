#include "UI/System/SystemPanel.h"

#include "UI/Core/PanelKit.h"

void SystemPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_SYSTEM_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("changerole"), UI_SELECT_ROLE);
    NotifyOnClick(bg->Child("logout"), UI_LOGOUT_LOGIN);
    for (int i = 0; i < TOGGLE_COUNT; ++i) {
        m_Toggles[i] = bg->Child<CheckBox>(UtilityHelper::format("toggle%d", i));
        m_Toggles[i]->OnToggle([i](bool) { Notify(UI_SYSTEM_TOGGLE_OPEN, Vek::IntToPtr(i)); });
    }
}

void SystemPanel::SetToogle(SystemToggle toggle, bool on) {
    if (toggle < TOGGLE_COUNT) m_Toggles[toggle]->SetChecked(on);
}

bool SystemPanel::GetToogle(SystemToggle toggle) const {
    return toggle < TOGGLE_COUNT && m_Toggles[toggle]->IsChecked();
}
