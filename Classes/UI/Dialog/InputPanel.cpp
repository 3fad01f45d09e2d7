/*
 * Shows a text field with an "ok" and an "exit" button, and reports both by notification. The
 * owner sets the callback and the starting text, then reads the result with GetInput.
 */
#include "UI/Dialog/InputPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/PanelZ.h"
#include "UI/Core/UIAdmin.h"

namespace {

constexpr size_t kMaxLength = 50;

}  // namespace

void InputPanel::init() {
    Widget* bk = Find("bk");
    m_Input = bk->Child<TextField>("input");
    m_Input->SetMaxLength(kMaxLength);
    FocusOnClick(bk->Child("inputbk"), m_Input);

    m_Ok.button = bk->Child<Button>("ok");
    m_Ok.button->OnClick([this] {
        // Observers hear of the click before the callback runs, and nothing here hides the panel.
        Notify(UI_INPUT_OK);
        m_Ok.Trigger();
    });
    bk->Child("exit")->OnClick([] {
        UIAdmin::SetVisible<InputPanel>(false);
        Notify(UI_INPUT_EXIT);
    });
}

void InputPanel::SetInputOkFunction(Vek::CallBackPtr callback, StringArg label) {
    m_Ok.Init(std::move(callback), label);
}

void InputPanel::SetInput(StringArg text) {
    m_Input->SetText(text);
}

const std::string& InputPanel::GetInput() const {
    return m_Input->GetText();
}

void InputPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    // Set again at each show, after the base class has done its part.
    if (visible) SetZ(PanelZ::kInput);
}
