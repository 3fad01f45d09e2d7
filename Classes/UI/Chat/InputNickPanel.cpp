/*
 * Takes a name through a text field and reports its two buttons as notifications, while a click on
 * "mask" hides the panel without sending one.
 */
#include "UI/Chat/InputNickPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

namespace {
constexpr size_t kLongestName = 20;
}

void InputNickPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("ok"), UI_INPUTNICK_OK, Feedback::Sound);
    NotifyOnClick(bk->Child("friend"), UI_INPUTNICK_FRIEND, Feedback::Sound);
    m_Name = bk->Child<TextField>("inputname");
    m_Name->SetMaxLength(kLongestName);
    FocusOnClick(bk->Child("namebk"), m_Name);
    Find("mask")->OnClick([this] {
        // `UIAdmin` hides by type, not by instance, so this first makes sure that the panel it
        // would hide is this one.
        if (UIAdmin::FindPanel<InputNickPanel>() == this) UIAdmin::SetVisible<InputNickPanel>(false);
    });
}

void InputNickPanel::SetInputName(StringArg name) {
    m_Name->SetText(name);
}

const char* InputNickPanel::GetInputName() const {
    return m_Name->GetText().c_str();
}
