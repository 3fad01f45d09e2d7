/*
 * Loads a map, places it and hands it to the game, then turns touches into orders for the lead.
 * The view is moved by moving the map's node, so a touch is converted by subtracting that node's
 * position.
 */
#include "Scene/Map/TileMapLayer.h"

#include <utility>

#include "App/GameAdmin.h"
#include "Engine/Scene/Director.h"
#include "Scene/Map/MapGeometry.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Unit/LeadController.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "Vek/TimeProfiler.h"

bool TileMapLayer::InitMapWithTMX(std::string tmxPath) {
    m_Path = std::move(tmxPath);
    ListenToTouches(true);
    SetFrameUpdates(true);
    {
        const TimeProfiler profiler("TMXTiledMapEx::create");
        m_Map = AddChild(TMXTiledMapEx::create(m_Path));
    }
    if (!m_Map) return false;

    const Size view = Director::Instance().VisibleSize();
    const Size map = GetMapContentSize();
    // A map 2000 wide in a view of 800 starts at x -600.
    m_Map->SetPosition({(view.width - map.width) / 2, (view.height - map.height) / 2});
    GameAdmin::Instance()->InitMap(this);
    return true;
}

Size TileMapLayer::GetMapContentSize() const {
    return m_Map ? m_Map->ContentSize() : Size{};
}

float TileMapLayer::GetMapScale() const {
    return m_Map ? m_Map->ScaleX() : 1;
}

void TileMapLayer::OnFrame(float /*seconds*/) {
    m_TouchEndedThisFrame = false;
}

void TileMapLayer::OnTouchEnded(const Touch& touch) {
    // The first touch sets the flag and goes on; later ones return here until OnFrame clears it.
    if (std::exchange(m_TouchEndedThisFrame, true)) return;
    MainPanel* hud = UIAdmin::FetchPanel<MainPanel>();
    // A touch that belongs to the joystick ends its pending cancel and gives no order.
    if (hud->IsJoyStickInControl() || hud->IsJoyStickPendingCancel()) return hud->SetJoyStickPendingCancel(false);
    if (!m_Map) return;
    const Point onMap = touch.location - m_Map->Position();
    LeadController::Instance()->TouchTileMap(UtilityHelper::WorldPos_To_TileCoordinate_Orth(m_Map, onMap), onMap);
}

void TileMapLayer::OnViewResized() {
    if (!m_Map) return;
    // The camera goes first, since RefreshObjects works from the map's position.
    LeadController::Instance()->CameraFollow();
    m_Map->RefreshObjects(false);
}
