#pragma once

/// Rows of the texts table.
enum class MapText {
    ConfirmGoHome = 205,
    LevelLocked = 346,
    LevelledMapName = 347,  ///< The map's name and its level.
};
