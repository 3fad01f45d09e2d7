/*
 * Builds an amount digit by digit in a text widget, which is itself the store: Value parses it and
 * SetNumber writes it back. Show sets the starting text, the limit and the callbacks, and Finish
 * ends the entry for both "ok" and "exit".
 */
#include "UI/Dialog/NumberInputPanel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Engine/Widgets/TextBMFont.h"
#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

void NumberInputPanel::init() {
    Widget* bk = Find("bk");
    m_Value = bk->Child<Text>("value");
    for (int digit = 0; digit <= 9; ++digit) {
        Widget* key = bk->Child(std::to_string(digit));
        key->AddChild(Make<TextBMFont>("UI/number/attr_num.fnt", key->Name()));
        key->OnClick([this, digit] { OnDigit(digit); });
    }
    // Drops the last digit: 123 becomes 12, and 7 becomes 0.
    bk->Child("backspace")->OnClick([this] { SetNumber(std::to_string(Value() / 10)); });
    bk->Child("exit")->OnClick([this] { Finish(m_OnCancel); });
    bk->Child("ok")->OnClick([this] {
        // The amount is read here because Finish clears the text before it runs the callback.
        if (m_OnOk) m_OnOk->SetUserData(Vek::IntToPtr(Value()));
        Finish(m_OnOk);
    });
}

void NumberInputPanel::Show(StringArg initial, unsigned maximum, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel) {
    m_FirstKey = true;
    SetNumber(initial);
    m_Maximum = std::min<uint64_t>(maximum, INT_MAX);
    m_OnOk = std::move(onOk);
    m_OnCancel = std::move(onCancel);
}

void NumberInputPanel::SetNumber(StringArg text) {
    m_Value->SetText(text);
}

void NumberInputPanel::Reset() {
    Show("", 0, nullptr, nullptr);
}

uint64_t NumberInputPanel::Value() const {
    // Text without a number, such as an empty one, counts as 0.
    return std::clamp<long long>(std::strtoll(m_Value->GetText().c_str(), nullptr, 10), 0, INT_MAX);
}

void NumberInputPanel::OnDigit(int digit) {
    const uint64_t kept = std::exchange(m_FirstKey, false) ? 0 : Value();
    // With 12 shown and a maximum of 50, typing 7 gives 127, which is cut to 50.
    SetNumber(std::to_string(std::min(m_Maximum, kept * 10 + digit)));
}

// Taken by value, since Reset clears the members that the callback came from.
void NumberInputPanel::Finish(Vek::CallBackPtr callback) {
    UIAdmin::SetVisible<NumberInputPanel>(false);
    Reset();
    if (callback) callback->DoEvent();
}
