#pragma once

#include <array>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/FunBtnPair.h"

/// The message box. A button closes it, unless its callback returns false or has filled the box anew. A button with
/// an empty label is left out.
class HintPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Hint";

    HintPanel() : IBasePanel(ms_Name, "gui/hint_panel", PANEL_POPUP) {}

    /// Two buttons.
    void ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr left, StringArg leftLabel,
                           Vek::CallBackPtr right, StringArg rightLabel, bool exitEnabled);
    /// One button.
    void ShowCommonDialog1(StringArg title, StringArg text, Vek::CallBackPtr callback, StringArg label,
                           bool exitEnabled);

private:
    enum ButtonIndex { kLeft, kMiddle, kRight, kButtonCount };

    void init() override;
    void Fill(StringArg title, StringArg text, bool exitEnabled);
    void OnButton(int index);
    void ResetButtons();

    /// The widgets of the box.
    struct CommonDialog1 {
        Text* title = nullptr;
        Text* text = nullptr;
        Widget* exit = nullptr;
        std::array<FunBtnPair, kButtonCount> buttons;
    };

    CommonDialog1 m_Dialog;
    int m_Fillings = 0;
};
