/*
 * Sends taps on as events and writes ready-made texts into the layout, looking each label up by
 * its path at every call, so no widget pointers are kept.
 */
#include "UI/Guild/GuildContributePanel.h"

#include "UI/Core/PanelKit.h"

void GuildContributePanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("exit"), UI_GUILDCONTRIBUTE_EXIT);
    NotifyOnClick(bk->Child("ok"), UI_GUILDCONTRIBUTE_CONTRIBUTE);
    // These boxes only report the tap; nothing here changes an amount, so the listener has to
    // answer with SetOreCount or SetCrystalCount.
    NotifyOnClick(bk->Child("orebk"), UI_GUILDCONTRIBUTE_CLICK_ORE);
    NotifyOnClick(bk->Child("crystalbk"), UI_GUILDCONTRIBUTE_CLICK_CRYSTAL);
}

void GuildContributePanel::SetOreCount(StringArg text) {
    Find<Text>("bk/ore")->SetText(text);
}

void GuildContributePanel::SetCrystalCount(StringArg text) {
    Find<Text>("bk/crystal")->SetText(text);
}

void GuildContributePanel::SetOreUnit(StringArg text) {
    Find<Text>("bk/oreunit")->SetText(text);
}

void GuildContributePanel::SetCrystalUnit(StringArg text) {
    Find<Text>("bk/crystalunit")->SetText(text);
}
