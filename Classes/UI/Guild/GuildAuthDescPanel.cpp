/*
 * Hides itself on exit, right after the notice, so listeners need not.
 */
#include "UI/Guild/GuildAuthDescPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

void GuildAuthDescPanel::init() {
    Find("bg/exit")->OnClick([] {
        Notify(UI_GUILDAUHDESC_EXIT);
        UIAdmin::SetVisible<GuildAuthDescPanel>(false);
    });
}
