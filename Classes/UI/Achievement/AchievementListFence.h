#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"

/// The achievements of one kind: each with its award, its title and goal, and a bar, a "get" button or a taken mark.
class AchievementListFence : public Fence<AchievementListFence> {
public:
    /// What a row shows besides its texts.
    enum State { STATE_RUNNING, STATE_READY, STATE_TAKEN };

    static inline const int UI_ACHIEVEMENT_CLICK_AWARD = NextUIEventId();  ///< Body: the slot's tag, an item id.
    static inline const int UI_ACHIEVEMENT_GET_AWARD = NextUIEventId();    ///< Body: the row's achievement id.

    AchievementListFence() : Fence("gui/achievement_list_fence") {}

    void ResetAchievements(int count);
    /// A row that is not shown is left alone. `state` is a `State`; the tag goes to the row and its button.
    void SetAchievement(int index, const stItemWidgetInfo& award, StringArg title, StringArg target, StringArg progress,
                        int percent, int state, int tag);

private:
    struct Achievement {
        Widget* root;
        Text* awardTag;
        ItemIcon award;
        Text* title;
        Text* target;
        Text* barValue;
        Widget* barBk;
        LoadingBar* bar;
        Button* get;
        Widget* take;
    };

    void InitRoot() override;
    Achievement BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Achievement> m_Rows;
};
