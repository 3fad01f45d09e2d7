#pragma once

#include "Tests/Journeys/ItemSteps.h"

/// A journey through the awards that come with time: sign-in, online and offline rewards, and events.
class RewardSteps : public ItemSteps {
protected:
    static constexpr const char* kAwardReceived = "The award is in your bag.";

    /// Back to the login screen through the settings.
    void LogOut() {
        OpenMenu(kSettingsMenu);
        Tap("System/bg/logout");
        WaitUntil([] { return IsShown("Login") && !IsShown("Main"); });
    }

    /// Taps a corner of the widget rather than its middle, where a slot may lie.
    void TapRim(std::string_view path) {
        const Rect box = Find(path).SceneBox();
        TapAt({box.origin.x + 6, box.origin.y + 6});
    }
};
