/*
 * Names the text ids that the SceneProxy files hand to Say, TextById and TextOrEmpty.
 */
#pragma once

/// Rows of the texts table.
enum class WorldText {
    ShopKeeper = 184,
    ConfirmGoHome = 204,
    DungeonVote = 206,
    ConfirmLeaveDungeon = 207,
    NoPkHere = 295,
    TargetProtected = 296,
    NoReviveItem = 297,
    ReviveItemCount = 298,
    SafeMap = 304,
    MapDamaged = 381,
    ReviveCountdown = 400,
};
