#pragma once

#include <array>
#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/ItemIcon.h"

/// The levels of one levelled map, and what awaits the player on the chosen one.
class MapLevelPanel : public IBasePanel {
public:
    static constexpr int kLevels = 5;

    static inline const std::string ms_Name = "MapLevel";

    static inline const int UI_MAPLEVEL_EXIT = NextUIEventId();
    static inline const int UI_MAPLEVEL_BACK = NextUIEventId();
    static inline const int UI_MAPLEVEL_ENTER = NextUIEventId();
    static inline const int UI_MAPLEVEL_CLICK_LEVEL = NextUIEventId();  ///< Body: the level, from 1.
    static inline const int UI_MAPLEVEL_CLICK_ITEM = NextUIEventId();   ///< Body: the item id.

    MapLevelPanel() : IBasePanel(ms_Name, "gui/maplevel_panel", PANEL_EXCLUSIVE) {}

    void ResetLevels();
    /// `index` counts from 0.
    void SetLevel(int index, StringArg name, bool unlocked, bool selected);
    void SetStar(int count);
    void SetMonInfo(int monster, int power);
    void ResetAwards();
    void SetAward(int index, const stItemWidgetInfo& info, int itemId);

private:
    static constexpr int kStars = 5;
    static constexpr int kAwards = 10;

    struct Level {
        Text* title;
        Widget* selected;
        CheckBox* state;
    };

    struct Award {
        Widget* root;
        ItemIcon icon;
    };

    void init() override;
    static Level BindLevel(Widget* row, int level);
    static Award BindAward(Widget* row);

    std::array<Level, kLevels> m_Levels{};
    std::array<Widget*, kStars> m_Stars{};
    std::array<Award, kAwards> m_Awards{};
    Text* m_Monsters = nullptr;
    Text* m_Power = nullptr;
};
