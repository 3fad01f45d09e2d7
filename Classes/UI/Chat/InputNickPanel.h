/*
 * Declares a popup around a single name field that its caller fills and reads; its two
 * notifications carry no body, so a receiver asks the panel for the name.
 */
#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// Asks whom to whisper to.
class InputNickPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "InputNick";

    static inline const int UI_INPUTNICK_OK = NextUIEventId();
    static inline const int UI_INPUTNICK_FRIEND = NextUIEventId();

    InputNickPanel() : IBasePanel(ms_Name, "gui/input_nick_panel", PANEL_POPUP) {}

    void SetInputName(StringArg name);
    const char* GetInputName() const;

private:
    void init() override;

    // Null until `init` finds it, so the name can be set or read only after that.
    TextField* m_Name = nullptr;
};
