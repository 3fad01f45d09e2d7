/*
 * Names the texts the forge shows: results and refusals passed to Say, and the labels for taking
 * out a gem.
 */
#pragma once

/// Rows of the texts table.
enum class ForgeText {
    Upgraded = 125,
    UpgradeFailed = 126,
    GrooveOpened = 127,
    GrooveFailed = 128,
    Inlaid = 129,
    TooFewMaterials = 130,
    HighestStar = 131,
    AllGroovesOpen = 132,
    Combined = 135,
    NoEmptyGroove = 137,
    RemoveGem = 138,
    DestroyGem = 139,
    GrooveIsLocked = 140,
    GrooveIsEmpty = 141,
    GemRemoved = 142,
};
