#pragma once

#include <array>
#include <cstdint>

#include "UI/Widgets/FunBtnPair.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// What the mission log and the brief both show of one mission: its target, its story, its awards and one button.
class MissionView {
public:
    // An empty text is hidden.
    void SetMissionTarget(StringArg text);
    void SetMissionDesc(StringArg text);
    void SetMissionAward(const stItemWidgetInfo& first, const stItemWidgetInfo& second, uint64_t money, uint64_t exp);

    void SetFunction(Vek::CallBackPtr callback, StringArg title);
    void ResetFunction() { m_Function.Reset(); }
    Button* GetFunctionBtn() const { return m_Function.button; }

protected:
    ~MissionView() = default;

    /// A click on an award sends `awardNotification` with the item's table id.
    void BindMissionView(Widget* root, int awardNotification);

private:
    Text* m_Target = nullptr;
    Text* m_Desc = nullptr;
    Price m_Money;
    ExpControl m_Exp;
    std::array<ItemIcon, 2> m_Awards;
    FunBtnPair m_Function;
};
