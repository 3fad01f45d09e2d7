/*
 * Sends the same event from mask and exit, and hosts the fence.
 */
#include "UI/Hud/DummyPanel.h"

#include "UI/Core/Clicks.h"

void DummyPanel::init() {
    NotifyOnClick(Find("mask"), UI_DUMMY_CLICK_MASK);
    NotifyOnClick(Find("bg/exit"), UI_DUMMY_CLICK_MASK);
    HostFencesAt(Find("bg/dummyfence"), WhenHidden::Detach);
}
