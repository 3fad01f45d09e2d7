#pragma once

/// Rows of the texts table.
enum class ActivityText {
    None = 270,
    Today = 271,
    AllDay = 272,
    EveryWeek = 273,
    About = 275,
    Awards = 276,
    Notes = 277,
    Take = 278,
    Join = 279,
    NotOpen = 280,
    OpensIn = 281,
    EndsIn = 282,
};
