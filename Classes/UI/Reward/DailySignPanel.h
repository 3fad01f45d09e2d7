#pragma once

#include <vector>

#include "Scene/Task/FTask.h"
#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"

/// A month of daily awards, five to a row, with the count of days signed and the button that signs today.
class DailySignPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "DailySign";
    static constexpr int kDays = 30;

    static inline const int UI_DAILYSIGN_EXIT = NextUIEventId();
    static inline const int UI_DAILYSIGN_GET = NextUIEventId();
    static inline const int UI_DAILYSIGN_CLICK_ITEM = NextUIEventId();  ///< Body: the award's item id, 0 for none.

    DailySignPanel() : IBasePanel(ms_Name, "gui/daily_sign_panel", PANEL_EXCLUSIVE) {}

    /// Every cell shown and empty.
    void ResetAwards();
    void SetAward(int index, StringArg name, const stItemWidgetInfo& award, bool getTag, bool signTag, int extra);
    /// `day` is the day in turn, so one less has been signed.
    void SetDayInfo(int day, bool canTake);

    void SetVisible(bool visible) override;

private:
    struct stAward {
        Widget* root;
        ItemIcon award;
        Widget* getTag;
        Widget* signTag;
    };

    void init() override;
    stAward BindCell(Widget* cell);
    void StopRotations();

    ScrollViewHelper::ItemBatchCreator<stAward> m_Awards;
    Text* m_Times = nullptr;
    Widget* m_Get = nullptr;
    std::vector<TaskKey> m_Rotations;
};
