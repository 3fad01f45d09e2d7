#pragma once

/// Rows of the texts table.
enum class LoginText {
    ZoneIsStopped = 1,
    StateStopped = 2,
    StateNormal = 3,
    StateBusy = 4,
    StateFull = 5,
    ConfirmDelete = 6,
    RecommendedZone = 8,
    LastZone = 9,
    RecommendedTab = 10,  ///< Followed by the numerals of tabs 1 to 10.
    TabSuffix = 21,
    NameTaken = 22,
    NameForbidden = 23,
    CharacterCreated = 24,
    RefusedWithCode = 25,
    ZoneClosed = 26,
    WrongVersion = 27,
    WrongPassword = 28,
    AccountInUse = 29,
    LoginFailed = 30,
    NoCharacter = 31,
    AccountTaken = 100,
    RegistrationFailed = 110,
    // Each of these six takes the server's "host:port".
    LoginServerUnreachable = 360,
    LoginServerLost = 361,
    LoginServerSilent = 362,
    GameServerUnreachable = 363,
    GameServerLost = 364,
    GameServerSilent = 365,
    CharacterGone = 366,
    FilesDamaged = 367,
    AccountTooLong = 368,  ///< Takes the longest that the login screen lets the player type.
    EmailTooLong = 369,
    NothingRemembered = 380,
};
