#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/FunBtnPair.h"

/// Asks for one line of text. It stays up after "ok": the callback reads the text and decides.
class InputPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Input";

    static inline const int UI_INPUT_OK = NextUIEventId();
    static inline const int UI_INPUT_EXIT = NextUIEventId();

    InputPanel() : IBasePanel(ms_Name, "gui/input_panel", PANEL_POPUP) {}

    void SetInputOkFunction(Vek::CallBackPtr callback, StringArg label);
    void SetInput(StringArg text);
    const std::string& GetInput() const;

    void SetVisible(bool visible) override;

private:
    void init() override;

    TextField* m_Input = nullptr;
    FunBtnPair m_Ok;
};
