#pragma once

#include <memory>
#include <vector>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"

/// The events of one tab on the left, and on the right the description of the selected one, built line by line, with
/// the button that takes its award or joins it.
class ActivityListFence : public Fence<ActivityListFence> {
public:
    static inline const int UI_ACTIVITY_CLICK_ACTIVITY = NextUIEventId();  ///< Body: the event's id.
    static inline const int UI_ACTIVITY_GO = NextUIEventId();
    static inline const int UI_ACTIVITY_CLICK_AWARD = NextUIEventId();  ///< Body: the item id.

    /// For `position`: where the last line ends.
    static constexpr Point kCursor{-1, -1};

    ActivityListFence() : Fence("gui/activity_list_fence") {}

    // The list

    void ResetActivitys(int count);
    /// An empty or null hint is hidden.
    void SetActivity(int index, StringArg name, StringArg level, StringArg open, StringArg times, const char* hint,
                     Rgb3 hintColour, int activityId);
    /// An index without a row does nothing.
    void SelectActivity(int index);
    void SetFunciontBtnEnable(bool enabled);
    void SetFunciontBtnTitle(StringArg title);

    // The description, from the top down: `BeginContent`, the lines, `EndContent`.

    void BeginContent();
    void NewLine();
    /// Wraps at the width of the description.
    Text* AddText(StringArg text, bool newLine, Rgb3 colour, Point anchor, Point position, int fontSize);
    void AddMultiLineText(StringArg text, bool newLine, Rgb3 colour, Point anchor, Point position, int fontSize);
    /// `position` is that of the slot's top left corner.
    ItemIcon* AddItem(const stItemWidgetInfo& info, bool newLine, Point position);
    void EndContent();

private:
    struct Activity {
        Widget* root;
        Text* name;
        Text* level;
        Text* open;
        Text* times;
        Text* hint;
    };

    void InitRoot() override;
    Activity BindRow(Widget* row);
    void OnClickActivity(const Widget& row);
    void Place(Widget* widget, bool newLine, Size size);

    ScrollViewHelper::ItemBatchCreator<Activity> m_Rows;
    Button* m_Function = nullptr;
    ScrollView* m_Content = nullptr;
    Size m_ViewSize;
    Point m_Cursor;
    float m_Height = 0;
    float m_LineHeight = 0;
    std::vector<std::unique_ptr<ItemIcon>> m_Awards;
};
