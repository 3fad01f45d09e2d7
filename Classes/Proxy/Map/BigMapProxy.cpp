/*
 * Drives the world map panel and the level panel behind it, from picking a difficulty, a map and a
 * level to asking the server to enter. The server's notice supplies m_Progress, which decides what
 * counts as unlocked, while m_Difficulty, m_MapId and m_Level hold the selection. Clicks change
 * the selection and redraw the panel from it; the enter request sends it, and the answer
 * overwrites it with what the server chose.
 */
#include "Proxy/Map/BigMapProxy.h"

#include <vector>

#include "App/GameAdmin.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Confirm.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Map/MapText.h"
#include "Proxy/Say.h"
#include "Proxy/World/SceneProxy.h"
#include "Store/ItemTables.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Map/BigMapPanel.h"
#include "UI/Map/MapLevelPanel.h"
#include "Vek/Format.h"
#include "Vek/UtilityHelper.h"

BigMapProxy::BigMapProxy() : Proxy("BigMapProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void BigMapProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestEnterPveMap>(pb::MSG_IDLE_FIGHT, pb::OP_IDLE_FIGHT_ENTER_PVE_MAP);

    // The update is a notice that the server sends by itself, so it has a handler but no
    // registered request.
    BindHandler(pb::MSG_IDLE_FIGHT, pb::OP_IDLE_FIGHT_UPDATE_BIGMAP, &BigMapProxy::handleNotifyIdleFightUpdateBigMap);
    BindHandler(pb::MSG_IDLE_FIGHT, pb::OP_IDLE_FIGHT_ENTER_PVE_MAP, &BigMapProxy::handleResponseEnterPveMap);
}

void BigMapProxy::RegisterObservers() {
    Observe(BigMapPanel::UI_BIGMAP_EXIT, &BigMapProxy::UI_BigMapExit);
    Observe(BigMapPanel::UI_BIGMAP_CLICK_DIFFICULT, &BigMapProxy::UI_SeletBigMapDifficult);
    Observe(BigMapPanel::UI_BIGMAP_CLICK_HOME, &BigMapProxy::UI_BigMapGoHome);
    Observe(BigMapPanel::UI_BIGMAP_CLICK_MAP, &BigMapProxy::UI_BigMapCickMap);
    Observe(MapLevelPanel::UI_MAPLEVEL_EXIT, &BigMapProxy::UI_MapLevelExit);
    Observe(MapLevelPanel::UI_MAPLEVEL_BACK, &BigMapProxy::UI_MapLevelBack);
    Observe(MapLevelPanel::UI_MAPLEVEL_CLICK_LEVEL, &BigMapProxy::UI_MapLevelClickLevel);
    Observe(MapLevelPanel::UI_MAPLEVEL_CLICK_ITEM, &BigMapProxy::UI_MapLevelClickAward);
    Observe(MapLevelPanel::UI_MAPLEVEL_ENTER, &BigMapProxy::UI_MapLevelEnter);
}

// Falls back in steps: no map row gives an empty string, a map without levels gives its bare name,
// and a levelled map has name and level put into the text row's pattern.
std::string BigMapProxy::GetCurrentMapTitle() const {
    const Store::MapInfo* map = MapReader::Find(GameAdmin::Instance()->GetCurrentMapId());
    if (!map) return {};
    if (map->mapType != Store::MapInfo::kLevelledMap) return map->name.c_str();
    return UtilityHelper::format(TextById(MapText::LevelledMapName), map->name, GetCurrentMapLevel());
}

// Besides storing the progress, this moves the selection to the highest unlocked difficulty and
// the last level. The selected map is left alone.
void BigMapProxy::handleNotifyIdleFightUpdateBigMap(const pb::NotifyIdleFightUpdateBigMap& notice) {
    m_Progress = notice.data();
    m_Difficulty = m_Progress.unlocked_difficult();
    m_Level = m_Progress.last_maplevel();
    RefreshBigMap();
}

void BigMapProxy::handleResponseEnterPveMap(const pb::ResponseEnterPveMap& response) {
    m_Difficulty = response.difficult();
    m_MapId = response.mapid();
    m_Level = response.level();
}

// The world map

void BigMapProxy::Active_BigMapPanel() {
    RefreshBigMap();
    UIAdmin::SetVisible<BigMapPanel>(true);
}

// Below the highest unlocked difficulty every map is open; at that difficulty the map id decides.
// With difficulty 2 and map 5 unlocked, choosing difficulty 1 opens all maps, while difficulty 2
// opens map 5 but not 6. The index counts levelled maps only, so skipped maps leave no gaps in the
// panel.
void BigMapProxy::RefreshBigMap() {
    BigMapPanel* panel = UIAdmin::FetchPanel<BigMapPanel>();
    panel->SetDifficultInfo(m_Difficulty, m_Progress.unlocked_difficult());
    int index = 0;
    for (const Store::MapInfo& map : MapReader::All()) {
        if (map.mapType != Store::MapInfo::kLevelledMap) continue;
        const bool unlocked = m_Difficulty < m_Progress.unlocked_difficult() || map.id <= m_Progress.unlocked_mapid();
        panel->SetMapInfo(index++, map.name.c_str(), unlocked, map.id);
    }
}

void BigMapProxy::UI_BigMapExit() {
    UIAdmin::SetVisible<BigMapPanel>(false);
}

void BigMapProxy::UI_SeletBigMapDifficult(const VekMVC::Notification& note) {
    m_Difficulty = Vek::PtrToInt(note.getBody());
    RefreshBigMap();
}

void BigMapProxy::UI_BigMapGoHome() {
    Confirm(TextById(MapText::ConfirmGoHome), Vek::MakeCallBack(this, &BigMapProxy::CB_GoHome));
}

// Closes the panel through the same event as its own exit, so UI_BigMapExit remains the one place
// that hides it.
bool BigMapProxy::CB_GoHome(void*) {
    SceneProxy::Instance()->Req_GoHome();
    Notify(BigMapPanel::UI_BIGMAP_EXIT);
    return true;
}

// The map has to be set first, because the level check and the drawing both read m_MapId. Sending
// a click on level 1 then selects that level and fills the panel, which Active_MapLevelPanel
// merely shows.
void BigMapProxy::UI_BigMapCickMap(const VekMVC::Notification& note) {
    m_MapId = Vek::PtrToInt(note.getBody());
    Active_MapLevelPanel();
    Notify(MapLevelPanel::UI_MAPLEVEL_CLICK_LEVEL, Vek::IntToPtr(1));
}

// The levels of a map

void BigMapProxy::Active_MapLevelPanel() {
    UIAdmin::SetVisible<MapLevelPanel>(true);
}

// With map 5 and level 3 unlocked, any level of map 4 passes, while on map 5 level 3 passes and
// level 4 does not.
bool BigMapProxy::IsLevelUnlocked(int level) const {
    return m_MapId < m_Progress.unlocked_mapid() || level <= m_Progress.unlocked_maplevel();
}

// Levels count from 1 and the panel's places from 0, so level 3 goes to place 2. The awards belong
// to the selected level and are cleared before its row is looked up, so a level without a row
// shows none.
void BigMapProxy::RefreshMapLevel() {
    MapLevelPanel* panel = UIAdmin::FetchPanel<MapLevelPanel>();
    panel->ResetLevels();
    if (const Store::MapInfo* map = MapReader::Find(m_MapId)) {
        for (int level = 1; level <= MapLevelPanel::kLevels; ++level) {
            panel->SetLevel(level - 1, UtilityHelper::format("%s%d", map->name, level), IsLevelUnlocked(level),
                            level == m_Level);
        }
    }

    panel->ResetAwards();
    const Store::MapLevel* level = MapLevelReader::Find({m_MapId, m_Level});
    if (!level) return;
    panel->SetStar(level->star);
    panel->SetMonInfo(level->monInfo1, level->monInfo2);
    std::vector<int> awards;
    UtilityHelper::SplitInt(level->awards.c_str(), ";", awards);
    // Awards "101;205" fill places 0 and 1. An id without an item row leaves its own place empty
    // and does not shift the ones after it.
    for (int i = 0; i < std::ssize(awards); ++i) {
        if (const auto* item = ItemReader::Find(awards[i]))
            panel->SetAward(i, GeneratorCommonItemWidgetInfo(item), awards[i]);
    }
}

void BigMapProxy::UI_MapLevelExit() {
    UIAdmin::SetVisible<MapLevelPanel>(false);
}

void BigMapProxy::UI_MapLevelBack() {
    Active_BigMapPanel();
}

// Testing the level before the clicked one lets the player go one step beyond the progress: with
// level 3 unlocked on this map, 4 is accepted because 3 passes, and 5 is refused because 4 does
// not. A refused click keeps the old selection.
void BigMapProxy::UI_MapLevelClickLevel(const VekMVC::Notification& note) {
    const int level = Vek::PtrToInt(note.getBody());
    // The level after the last unlocked one is the one to play next.
    if (!IsLevelUnlocked(level - 1)) return Say(MapText::LevelLocked);
    m_Level = level;
    RefreshMapLevel();
}

void BigMapProxy::UI_MapLevelClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

// Both panels close at once, without waiting for the answer.
void BigMapProxy::UI_MapLevelEnter() {
    pb::RequestEnterPveMap request;
    request.set_difficult(m_Difficulty);
    request.set_mapid(m_MapId);
    request.set_level(m_Level);
    SendCmd(request);
    Notify(BigMapPanel::UI_BIGMAP_EXIT);
    Notify(MapLevelPanel::UI_MAPLEVEL_EXIT);
}
