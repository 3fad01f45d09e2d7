#pragma once

#include <deque>
#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"

/// One run of a rolling notice.
struct stBroadcast {
    std::string text;
    Rgb3 color;
};

/// What floats above every window and takes no touch: toasts, gained items, the rolling notice and the red pulse of
/// low health.
class TopPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Top";

    /// Body: the tag given to `ShowBroadcast`.
    static inline const int UI_MAIN_BROADCAST_OVER = NextUIEventId();

    TopPanel() : IBasePanel(ms_Name, "gui/top_panel", PANEL_POPUP) {}

    /// The toast starts at scale 0 and lasts as long as `life`. One too many pushes out the oldest.
    void ShowString(StringArg text, Ref<Action> life, Ref<Action> move);
    Point GetShowingStringNextPosition() const;
    /// The toasts shown, oldest first.
    std::vector<const Widget*> GetToasts() const;

    /// The picture starts at scale 0 and lasts as long as `life`. One too many is dropped.
    void ShowItemHint(StringArg image, Ref<Action> life, Ref<Action> shrink, Ref<Action> fade);

    /// Rolls the runs across in `duration` seconds, and reports that `pause` seconds later.
    void ShowBroadcast(const std::vector<stBroadcast>& runs, float duration, float pause, int tag);
    void ClearBroadcastContents();

    void SethintHp(bool on);
    /// Where the rolling notice passes.
    const Widget& GetBroadcastStrip() const { return *m_BroadcastBox; }

    void SetVisible(bool visible) override;
    void Update(double gameTime) override;
    void onChangeMap() override;

private:
    struct stShowingString {
        Widget* label;
        Ref<Action> move;
    };

    void init() override;
    /// When a toast's life ends: toasts end in the order they came.
    void ShowStringOver();
    void RemoveOldestString();
    void ArrangeStrings();
    static void ShowImageOver(ImageView* picture);
    void CB_HideBroadcast();
    void CB_BroadcastOver(int tag);

    Text* m_ToastTemplate = nullptr;
    std::deque<stShowingString> m_Toasts;  ///< Oldest first.
    Widget* m_ItemHints = nullptr;
    Widget* m_BroadcastBox = nullptr;
    Widget* m_BroadcastLine = nullptr;
    Widget* m_Flash = nullptr;
    double m_FlashStart = 0;
};
