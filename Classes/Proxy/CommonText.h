#pragma once

/// Rows of the texts table that every feature uses. The others are named by the feature that shows them.
enum class CommonText {
    Ok = 36,
    Cancel = 37,
    Times = 55,  ///< Before a count.
    NotOpenYet = 101,
    Accept = 118,
    Decline = 119,
};
