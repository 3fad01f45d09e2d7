#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "EngineTypes.h"
#include "VekMVC/NotificationId.h"

class TileMapLayer;

/// Turns the back key into a notification.
class SceneLayer : public Layer {
public:
    static inline const int UI_GAME_EXIT = NextUIEventId();

private:
    void OnKeyReleased(Engine::Key key) override;
};

/// The one scene of the client. It lives from launch to exit; only its map layer is replaced.
class GameScene : public Engine::Scene {
public:
    GameScene();

    /// Replaces the map, and has the engine leave and enter the scene again. False, with no map left and the scene as
    /// it was, when the map cannot be loaded.
    bool runThisScene(const std::string& tmxPath);
    void onClearTileMap();
    /// Null before the first map.
    Sprite* CreateShadow();

private:
    void OnEnter() override;
    void OnFrame(float seconds) override;

    TileMapLayer* m_MapLayer = nullptr;
    /// Moves from map to map, with the lead's shadow in it.
    Ref<SpriteBatch> m_Shadows;
};
