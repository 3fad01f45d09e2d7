/*
 * Names the messages and labels of the skill code; each number must match its table row.
 */
#pragma once

/// Rows of the texts table.
enum class SkillText {
    Learnt = 67,
    LevelTooLow = 68,
    BookTooAdvanced = 69,
    BookKnown = 70,
    BookOfOtherClass = 71,
    Cooldown = 72,
    Targets = 73,
    MpCost = 74,
    NoBook = 75,
    Mastered = 76,
    NotLearnt = 81,
    TooWeakToCast = 84,
    IsPassive = 116,
};
