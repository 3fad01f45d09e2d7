#pragma once

#include "VekMVC/Proxy.h"

/// The HUD's button for leaving a dungeon, which the server shows and hides.
class DungeonProxy : public VekMVC::Proxy, public Vek::Singleton<DungeonProxy> {
public:
    DungeonProxy();

    void SetGungeonVisible(bool visible);

private:
    void UI_Main_Gungeon();
    bool CB_LeaveDungeon(void*);
};
