/*
 * Fills one box with a message and up to two buttons, and decides after a click whether the box
 * closes. Both forms of ShowCommonDialog1 go through Fill, which clears the old buttons and counts
 * the filling. OnButton uses that count to tell whether a callback has put a new message in the
 * box.
 */
#include "UI/Dialog/HintPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

void HintPanel::init() {
    Widget* dialog = Find("com_dlg_1");
    m_Dialog.title = dialog->Child<Text>("title");
    m_Dialog.text = dialog->Child<Text>("text");
    m_Dialog.exit = dialog->Child("exit");
    m_Dialog.exit->OnClick([] { UIAdmin::SetVisible<HintPanel>(false); });
    for (int i = 0; i < kButtonCount; ++i) {
        m_Dialog.buttons[i].button = dialog->Child<Button>(std::to_string(i));
        m_Dialog.buttons[i].button->OnClick([this, i] { OnButton(i); });
    }
    ResetButtons();
}

void HintPanel::ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr left, StringArg leftLabel,
                                  Vek::CallBackPtr right, StringArg rightLabel, bool exitEnabled) {
    Fill(title, text, exitEnabled);
    m_Dialog.buttons[kLeft].Init(std::move(left), leftLabel);
    m_Dialog.buttons[kRight].Init(std::move(right), rightLabel);
}

void HintPanel::ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr callback, StringArg label,
                                  bool exitEnabled) {
    Fill(title, text, exitEnabled);
    m_Dialog.buttons[kMiddle].Init(std::move(callback), label);
}

void HintPanel::Fill(StringArg title, StringArg text, bool exitEnabled) {
    ++m_Fillings;
    // Clears all three buttons, so that one which the new message does not use keeps nothing from
    // the last.
    ResetButtons();
    UIUtility::SetTextOrHide(m_Dialog.title, title);
    m_Dialog.text->SetText(text);
    m_Dialog.exit->SetEnabled(exitEnabled);
}

void HintPanel::OnButton(int index) {
    const int filling = m_Fillings;
    // A local copy, because the callback may refill the box and so reset the pair it came from.
    const Vek::CallBackPtr callback = m_Dialog.buttons[index].callback;
    // If the count was 4 before the callback and is 5 after it, the box holds a new message and
    // must stay open.
    if ((callback && !callback->DoEvent()) || filling != m_Fillings) return;
    UIAdmin::SetVisible<HintPanel>(false);
    ResetButtons();
}

void HintPanel::ResetButtons() {
    for (FunBtnPair& button : m_Dialog.buttons) button.Reset();
}
