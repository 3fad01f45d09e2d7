// Changing maps, and emptying the world for it, for a logout and for a reconnect.

#include <fmt/format.h>

#include "App/GameAdmin.h"
#include "App/GameScene.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Map/MiniMapProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/ASyncBridge.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/ResourceCache.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/LoadingPanel.h"
#include "UI/Map/MiniMapPanel.h"
#include "Vek/TimeProfiler.h"
#include "VekMVC/MainFacade.h"

namespace {

// 38 MiB, or 39845888 bytes.
constexpr size_t kTexturePurgeBytes = size_t{38} << 20;

// A tmxName of meadow and the extension tmx give scene/meadow/meadow.tmx.
std::string MapFile(const Store::MapInfo& map, std::string_view extension) {
    return fmt::format("scene/{0}/{0}.{1}", map.tmxName.c_str(), extension);
}

/// Everything but the lead and the map.
void EmptyWorld() {
    MainFacade::Instance()->onChangeMap();
    FTaskMgr::Instance()->Flush();
    SceneObjAdmin::Instance()->Flush();
    UnitAdmin::Instance()->PurgeUnits(/*keepLead=*/true);
}

}  // namespace

// Only the id is kept here; the load waits for the next Update, so the loading panel can be drawn
// before loading holds up the frame. A second call before then replaces the first map.
bool GameAdmin::PreLoadScene(int mapId, Point position) {
    if (!MapReader::Find(mapId)) return false;
    m_PendingMap = mapId;
    OnChangeMap();
    LeadController::Instance()->BeginLoadScene(position);
    UIAdmin::SetVisible<LoadingPanel>(true);
    Engine::Audio::StopAllEffects();
    Engine::Audio::StopMusic();
    return true;
}

// Clears the pending id before loading, so a map that fails is not tried again every frame. The
// loading panel stays up after this; EnterScene hides it once the engine enters the scene.
bool GameAdmin::DoLoadPendingScene() {
    const Store::MapInfo* map = m_PendingMap ? MapReader::Find(*m_PendingMap) : nullptr;
    m_PendingMap.reset();
    if (!map || !m_Scene) return false;

    const TimeProfiler profiler("runScene");
    if (!m_Scene->runThisScene(MapFile(*map, "tmx"))) {
        // The file's fault is in the log. Nothing can be shown of this map, so the player goes back to the characters.
        SystemProxy::Instance()->ReturnToCharacters(TextOrEmpty(WorldText::MapDamaged));
        return false;
    }
    // Set only after success: a damaged map leaves the id of the one before.
    m_CurrentMapId = map->id;
    Engine::TextureCache::Instance().RemoveUnused();
    // The wall clock may have been set back meanwhile.
    const auto loadMs = static_cast<float>(std::max(0, static_cast<int32_t>(profiler.ElapsedMs())));

    CharInfoProxy::Instance()->AfterLoadScene();
    LeadController::Instance()->AfterLoadScene();
    m_PurgeTimer = 0;
    // The clock takes seconds and the skills milliseconds: a load of 1500 ms moves the clock on by
    // 1.5.
    GameClock::Advance(loadMs / 1000);
    SkillProxy::Instance()->AfterLoadScene(loadMs);
    MiniMapProxy::Instance()->AfterLoadScene(MapFile(*map, "png"));
    SceneProxy::Instance()->AfterLoadScene(m_CurrentMapId);
    MainProxy::Instance()->AfterLoadScene();
    return true;
}

void GameAdmin::EnterScene() {
    // A map change that arrived in the frame of the last load keeps the loading panel up.
    if (m_PendingMap) return;
    UIAdmin::SetVisible<LoadingPanel>(false);
    UIAdmin::SetVisible<MiniMapPanel>(false);
    UIAdmin::onEnterMap();
    MainProxy::Instance()->AfterEnterScene();
    ChatProxy::Instance()->AfterEnterScene();
}

// Goes from users to resources: units, objects and panels first, then the map data, and the
// textures last.
void GameAdmin::OnChangeMap() {
    EmptyWorld();
    UIAdmin::onChangeMap();
    MapData::Instance()->Purge();
    DropResources();
}

// The pending map is forgotten first, or the next Update would load it after the logout. The tile
// map leaves the scene before OnChangeMap purges its data.
void GameAdmin::OnLogout() {
    m_PendingMap.reset();
    MainFacade::Instance()->onLogout();
    UIAdmin::PurgeAllPanel();
    if (m_Scene) m_Scene->onClearTileMap();
    OnChangeMap();
}

// Unlike OnLogout, this touches neither the tile map nor MapData, and a pending map still loads in
// the next Update.
void GameAdmin::ReConnect() {
    MainFacade::Instance()->onLogout();
    EmptyWorld();
    UIAdmin::onLogout();
    UIAdmin::onChangeMap();
    DropResources();
}

void GameAdmin::DropResources() {
    ASyncBridge::Instance()->PurgePendingInfo();
    ResourceCache::Instance()->removeSpriteFrames();
    Director::Instance().StopAllActions();
    // Cancelled before the cache is emptied, so that a load under way does not fill it again.
    Engine::TextureCache::Instance().CancelAsyncLoads();
    Engine::TextureCache::Instance().RemoveAll();
    // Makes the next Update purge without waiting for the timer. A pending map is loaded before
    // that, so the textures it uses count as used.
    m_PurgeRequested = true;
}

// Below the limit nothing is removed, but the timer starts again all the same.
void GameAdmin::PurgeTexture() {
    Engine::TextureCache& cache = Engine::TextureCache::Instance();
    if (cache.MemoryInBytes() >= kTexturePurgeBytes) cache.RemoveUnused();
    m_PurgeTimer = 0;
    m_PurgeRequested = false;
}

// Not simply the opposite of IsMainCityMap: both are false when the map id has no entry.
bool GameAdmin::IsCanHangUpMap() const {
    const Store::MapInfo* map = MapReader::Find(m_CurrentMapId);
    return map && map->mapType != Store::MapInfo::kMainCity;
}

bool GameAdmin::IsMainCityMap() const {
    const Store::MapInfo* map = MapReader::Find(m_CurrentMapId);
    return map && map->mapType == Store::MapInfo::kMainCity;
}

void GameAdmin::InitMap(TileMapLayer* layer) {
    MapData::Instance()->ResetNodesInfo(layer);
}

// Does nothing while there is no tile map.
void GameAdmin::RefreshMapAroundLeader(bool sync) {
    if (TMXTiledMapEx* map = MapData::Instance()->GetTileMap()) map->RefreshObjects(sync);
}

Sprite* GameAdmin::CreateShadow() {
    return m_Scene ? m_Scene->CreateShadow() : nullptr;
}
