#pragma once

/// Rows of the texts table.
enum class TopListText {
    NotRanked = 133,
    OwnPlace = 134,
    Level = 223,
    Power = 305,
    Country = 307,
    Place = 333,
    Name = 334,
    Class = 335,
    Money = 336,
    Guild = 337,
    Master = 338,
};
