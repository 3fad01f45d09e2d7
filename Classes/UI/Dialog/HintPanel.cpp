#include "UI/Dialog/HintPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

void HintPanel::init() {
    Widget* dialog = Find("com_dlg_1");
    m_Title = dialog->Child<Text>("title");
    m_Text = dialog->Child<Text>("text");
    m_Exit = dialog->Child("exit");
    m_Exit->OnClick([] { UIAdmin::SetVisible<HintPanel>(false); });
    for (int i = 0; i < kButtonCount; ++i) {
        m_Buttons[i].button = dialog->Child<Button>(std::to_string(i));
        m_Buttons[i].button->OnClick([this, i] { OnButton(i); });
    }
    ResetButtons();
}

void HintPanel::ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr left, StringArg leftLabel,
                                  Vek::CallBackPtr right, StringArg rightLabel, bool exitEnabled) {
    Fill(title, text, exitEnabled);
    m_Buttons[kLeft].Init(std::move(left), leftLabel);
    m_Buttons[kRight].Init(std::move(right), rightLabel);
}

void HintPanel::ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr callback, StringArg label,
                                  bool exitEnabled) {
    Fill(title, text, exitEnabled);
    m_Buttons[kMiddle].Init(std::move(callback), label);
}

void HintPanel::Fill(StringArg title, StringArg text, bool exitEnabled) {
    ++m_Fillings;
    ResetButtons();
    UIUtility::SetTextOrHide(m_Title, title);
    m_Text->SetText(text);
    m_Exit->SetEnabled(exitEnabled);
}

void HintPanel::OnButton(int index) {
    const int filling = m_Fillings;
    const Vek::CallBackPtr callback = m_Buttons[index].callback;
    if ((callback && !callback->DoEvent()) || filling != m_Fillings) return;
    UIAdmin::SetVisible<HintPanel>(false);
    ResetButtons();
}

void HintPanel::ResetButtons() {
    for (FunBtnPair& button : m_Buttons) button.Reset();
}
