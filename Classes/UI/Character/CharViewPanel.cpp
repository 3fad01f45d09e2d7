/*
 * Shows another player's details and equipment, with buttons to get in touch.
 */
#include "UI/Character/CharViewPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/EquipFence.h"

void CharViewPanel::init() {
    // Keep the names in the order of ViewButton, since the tags count up from BTN_EXIT: exit sends
    // 0, team 4.
    for (int tag = BTN_EXIT; const char* name : {"exit", "chat", "mail", "friend", "team"}) {
        Widget* button = Find("bg")->Child(name);
        button->SetTag(tag++);
        NotifyTagOnClick(button, UI_CHAR_VIEW_BTN);
    }
    HostFencesAt(Find("bg/dummyequip"), WhenHidden::Detach);
}

void CharViewPanel::SetText(StringArg name, StringArg raceAndLevel, StringArg guild) {
    Find<Text>("bg/name")->SetText(name);
    Find<Text>("bg/race")->SetText(raceAndLevel);
    Find<Text>("bg/guild")->SetText(guild);
}

void CharViewPanel::SetVisible(bool visible) {
    HostPanel::SetVisible(visible);
    // The fence is a shared instance, so it is claimed at each showing and not once in init.
    if (visible) SetContentRoot(EquipFence::Instance());
}
