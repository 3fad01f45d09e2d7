/*
 * Gives the social and team code names for its text ids; each value is explicit because it selects
 * a table row.
 */
#pragma once

/// Rows of the texts table.
enum class SocialText {
    View = 79,
    AddBack = 86,
    FriendAdded = 87,
    FriendRemoved = 88,
    Online = 90,
    Offline = 91,
    AddFriend = 102,
    RemoveFriend = 103,
    RemoveEnemy = 104,
    InviteToTeam = 105,
    MakeLeader = 106,
    RemoveMember = 107,
    PrivateChat = 108,
    SendMail = 109,
    TeamInvitation = 117,
    NewLeader = 121,
    You = 122,
};
