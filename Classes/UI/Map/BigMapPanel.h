#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// The world map: a button for each levelled map, one for going home, and the choice of a difficulty.
class BigMapPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "BigMap";

    static inline const int UI_BIGMAP_EXIT = NextUIEventId();
    static inline const int UI_BIGMAP_CLICK_DIFFICULT = NextUIEventId();  ///< Body: 0 or 1.
    static inline const int UI_BIGMAP_CLICK_MAP = NextUIEventId();        ///< Body: the map id.
    static inline const int UI_BIGMAP_CLICK_HOME = NextUIEventId();

    BigMapPanel() : IBasePanel(ms_Name, "gui/bigmap_panel", PANEL_EXCLUSIVE) {}

    /// `unlocked` is the highest difficulty that is offered.
    void SetDifficultInfo(int selected, int unlocked);
    /// Does nothing when the layout has no button of that index.
    void SetMapInfo(int index, StringArg name, bool unlocked, int mapId);
    /// Null when no button stands for that map.
    Widget* GetMapButton(int mapId) const;

private:
    void init() override;
    Widget* DifficultyButton(int difficulty) const;
};
