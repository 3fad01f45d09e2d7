#pragma once

#include <vector>

#include "UI/Widgets/ItemIcon.h"

/// Item slots in rows of six, named "slot0", "slot1", ... A click on one sends a notification with the slot's tag.
class ItemGrid {
public:
    /// Takes the place of `model`, which gives the first slot's position and every slot's size.
    void Init(Widget* model, int count, Size gap, int notification);

    // A cell out of range does nothing, or gives null.
    void Set(int cell, const stItemWidgetInfo& info);
    Widget* Slot(int cell) const;

    void Reset();

private:
    std::vector<ItemIcon> m_Icons;
};
