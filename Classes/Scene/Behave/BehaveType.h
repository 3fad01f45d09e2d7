#pragma once

enum BehaveType : int {
    BEHAVE_NONE,
    BEHAVE_IDLE,
    BEHAVE_RUN,
    BEHAVE_ATTACK,
    // The rest are for the lead only.
    BEHAVE_AUTO_ATTACK,
    BEHAVE_MOVE_TO_UNIT,
    BEHAVE_MOVE_TO_NPC,
    BEHAVE_MOVE_CROSS_MAP,
    BEHAVE_HANG_UP,
};
