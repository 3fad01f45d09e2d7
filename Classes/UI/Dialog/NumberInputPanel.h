#pragma once

#include <cstdint>

#include "UI/Core/IBasePanel.h"
#include "Vek/CallBack.h"

/// The keypad that asks for an amount.
class NumberInputPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "NumberInput";

    static inline const int UI_BACK_SPACE = NextUIEventId();
    static inline const int UI_CLICK_NUMBER = NextUIEventId();
    static inline const int UI_EXIT_NUMBER_INPUT = NextUIEventId();
    static inline const int UI_OK = NextUIEventId();

    NumberInputPanel() : IBasePanel(ms_Name, "gui/number_input_panel", PANEL_POPUP) {}

    /// The first digit typed replaces `initial`. `onOk` gets the amount as its user data, never more than fits an
    /// `int`. Either callback may be null.
    void Show(StringArg initial, unsigned maximum, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel = nullptr);
    void SetNumber(StringArg text);
    void Reset();

private:
    void init() override;
    uint64_t Value() const;
    void OnDigit(int digit);
    /// Hides and resets the keypad before the callback runs, so that it may ask again.
    void Finish(Vek::CallBackPtr callback);

    Text* m_Value = nullptr;
    Vek::CallBackPtr m_OnOk;
    Vek::CallBackPtr m_OnCancel;
    uint64_t m_Maximum = 0;
    bool m_FirstKey = true;
};
