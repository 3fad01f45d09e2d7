#pragma once

#include <optional>

#include "EngineTypes.h"
#include "Vek/Singleton.h"

class GameScene;
class TileMapLayer;
struct AppSettings;

/// Owns the running game: starts it, drives everything once a frame in a fixed order, and changes maps.
class GameAdmin : public Vek::Singleton<GameAdmin> {
public:
    ~GameAdmin() override;

    GameScene* RunGame(const AppSettings& settings);
    void Update(float dt);

    /// Empties the world and shows the loading panel; the map is loaded in the next frame. `position` is where the
    /// lead appears, in the server's axes. False, and nothing changes, for an unknown map.
    bool PreLoadScene(int mapId, Point position);
    /// Called whenever the engine enters the scene: at the start and after every map load.
    void EnterScene();
    /// Empties the world and destroys every panel.
    void OnLogout();
    /// Empties the world before a re-join, but leaves the map on the screen.
    void ReConnect();

    /// The map last loaded; 0 before the first.
    int GetCurrentMapId() const { return m_CurrentMapId; }
    bool IsCanHangUpMap() const;
    bool IsMainCityMap() const;

    void InitMap(TileMapLayer* layer);
    /// Streams the map's objects for what is on screen now. With `sync` their textures are loaded at once.
    void RefreshMapAroundLeader(bool sync);
    /// A new shadow, already in the scene. Null before the first map.
    Sprite* CreateShadow();

private:
    bool DoLoadPendingScene();
    void OnChangeMap();
    void DropResources();
    /// Drops the textures that nothing uses, if textures take much memory.
    void PurgeTexture();
    void ExitGame();

    Ref<GameScene> m_Scene;
    /// Loaded at the start of the next frame.
    std::optional<int> m_PendingMap;
    int m_CurrentMapId = 0;
    /// Seconds since the last purge.
    float m_PurgeTimer = 0;
    bool m_PurgeRequested = false;
};
