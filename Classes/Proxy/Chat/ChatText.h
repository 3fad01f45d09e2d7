/*
 * Names the rows of the texts table that chat looks up, so each number must match its row.
 */
#pragma once

/// Rows of the texts table.
enum class ChatText {
    // The same row as CommonText::Times.
    Count = 55,
    Nearby = 306,
    Country = 307,
    Whisper = 308,
    Guild = 309,
    Team = 310,
    World = 311,
    ChannelSuffix = 312,
    WhisperTo = 313,
    WhisperTail = 314,
    WhispersToYou = 315,
    YouWhisper = 316,
    OneItemALine = 317,
    System = 323,
    YouGained = 327,
};
