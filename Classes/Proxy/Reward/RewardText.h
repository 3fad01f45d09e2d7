#pragma once

/// Rows of the texts table.
enum class RewardText {
    MinutesOnline = 299,
    Taken = 300,
    AwardReceived = 301,
    TimeAway = 348,
    TimeCounted = 349,
    Monsters = 350,
    Experience = 351,
    Money = 352,
};
