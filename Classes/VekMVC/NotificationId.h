#pragma once

// A class declares each notification that it sends in one line:
//
//     static inline const int UI_MAIL_READ = NextUIEventId();
//
// The value depends on the link order: it is unique, and means nothing else.

int NextUIEventId();

/// For a notification that runs a command.
int NextCMDEventId();
