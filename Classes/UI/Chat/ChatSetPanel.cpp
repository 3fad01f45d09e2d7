/*
 * Maps the indices 0 to 4 to the check boxes "chl0" to "chl4", which `init` must have looked up
 * before a box is set or read.
 */
#include "UI/Chat/ChatSetPanel.h"

#include "UI/Core/PanelKit.h"

void ChatSetPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("exit"), UI_CHATSET_EXIT, Feedback::Sound);
    for (int box = 0; box < CHECK_COUNT; ++box) m_Boxes[box] = bk->Child<CheckBox>(UtilityHelper::format("chl%d", box));
}

void ChatSetPanel::SetCheck(int box, bool on) {
    if (box >= 0 && box < CHECK_COUNT) m_Boxes[box]->SetChecked(on);
}

bool ChatSetPanel::GetCheck(int box) const {
    return box >= 0 && box < CHECK_COUNT && m_Boxes[box]->IsChecked();
}
