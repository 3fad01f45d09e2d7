#pragma once

/// Rows of the texts table.
enum class HudText {
    Attack = 77,
    Talk = 78,
    View = 79,
    Select = 80,
    AskExit = 250,
};
