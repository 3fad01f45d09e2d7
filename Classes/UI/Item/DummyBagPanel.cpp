/*
 * Puts the shared bag page into this popup on each showing and leaves the page's attach type
 * alone.
 */
#include "UI/Item/DummyBagPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

void DummyBagPanel::init() {
    NotifyOnClick(Find("bg/exit"), UI_DUMMY_BAG_EXIT);
    HostFencesAt(Find("bg/dumpbag"), WhenHidden::Detach);
}

void DummyBagPanel::SetVisible(bool visible) {
    HostPanel::SetVisible(visible);
    if (visible) SetContentRoot(BagFence::Instance());
}
