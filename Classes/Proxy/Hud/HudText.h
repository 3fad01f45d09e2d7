#pragma once

/// Rows of the texts table.
enum class HudText {
    Attack = 77,
    Talk = 78,
    View = 79,
    Select = 80,
    AskExit = 250,
    LevelledMapName = 347,  ///< The map's name and its level.
};
