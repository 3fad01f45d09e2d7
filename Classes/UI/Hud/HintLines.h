#pragma once

#include <deque>

#include "EngineTypes.h"

/// The short log of gains above the shortcut bar. The newest line is at the bottom, and pushes the others up.
class HintLines {
public:
    /// The lines are clones of the area's child "template".
    void Init(Widget* area);

    /// Where the newest line comes to rest, in the area.
    Point NewestPosition() const;
    /// The line starts at scale 0 and lasts as long as `life`. One too many pushes out the oldest.
    void Add(StringArg text, Ref<Action> life);
    void Clear();

private:
    struct stShowingString {
        Widget* label;
        Ref<Action> move;
    };

    /// When a line's life ends: lines end in the order they came.
    void ShowStringOver() { RemoveOldest(); }
    void RemoveOldest();
    void Arrange();

    Widget* m_Area = nullptr;
    Text* m_Template = nullptr;
    std::deque<stShowingString> m_Lines;  ///< Oldest first.
};
