#pragma once

#include <array>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/ItemIcon.h"

/// The awards for time spent online, one card each, with the button that takes the one in turn.
class OnlineAwardPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "OnlineAward";

    static inline const int UI_ONLINEAWARD_CLICK_ITEM = NextUIEventId();  ///< Body: the item id.
    static inline const int UI_ONLINEAWARD_GET = NextUIEventId();         ///< Body: the award's id.
    static inline const int UI_ONLINEAWARD_EXIT = NextUIEventId();

    OnlineAwardPanel() : IBasePanel(ms_Name, "gui/online_award_panel", PANEL_EXCLUSIVE) {}

    /// Hides every card.
    void ResetAwards();
    /// A disabled button is not drawn; one that cannot take is drawn dim.
    void SetAward(int index, StringArg time, const stItemWidgetInfo& item, StringArg itemName, StringArg state,
                  bool enabled, bool canTake, int awardId);

private:
    struct stAward {
        Widget* card = nullptr;
        Text* time = nullptr;
        ItemIcon award;
        Text* name = nullptr;
        Text* state = nullptr;
        Widget* get = nullptr;
    };

    void init() override;
    /// The cards.
    void InitOnlineAward(Widget* window);

    std::array<stAward, 5> m_Awards;
};
