/*
 * Shows or hides the dungeon button on the main panel and, when it is clicked, puts a question to
 * the player before SceneProxy asks the server to leave.
 */
#include "Proxy/World/DungeonProxy.h"

#include "Proxy/Confirm.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/WorldText.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"

DungeonProxy::DungeonProxy() : Proxy("DungeonProxy") {
    Observe(MainPanel::UI_MAIN_CLICK_DUNGEON, &DungeonProxy::UI_Main_Gungeon);
}

void DungeonProxy::SetGungeonVisible(bool visible) {
    UIAdmin::FetchPanel<MainPanel>()->SetDungeonVisible(visible);
}

void DungeonProxy::UI_Main_Gungeon() {
    // The click itself sends nothing; the request waits in CB_LeaveDungeon.
    InsistOnAnswer(TextById(WorldText::ConfirmLeaveDungeon), Vek::MakeCallBack(this, &DungeonProxy::CB_LeaveDungeon));
}

bool DungeonProxy::CB_LeaveDungeon(void*) {
    SceneProxy::Instance()->Req_DuplicateExit();
    return true;
}
