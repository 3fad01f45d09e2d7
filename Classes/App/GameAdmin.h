#pragma once

#include "EngineTypes.h"
#include "Vek/Singleton.h"

class GameScene;
struct AppSettings;

/// Owns the running game: starts it, drives everything once a frame in a fixed order, and changes maps.
class GameAdmin : public Vek::Singleton<GameAdmin> {
public:
    ~GameAdmin() override;

    GameScene* RunGame(const AppSettings& settings);
    void Update(float dt);

    /// Called whenever the engine enters the scene: at the start and after every map load.
    void EnterScene();
    /// Empties the world and destroys every panel.
    void OnLogout();
    /// Empties the world before a re-join, but leaves the map on the screen.
    void ReConnect();

private:
    void ExitGame();

    Ref<GameScene> m_Scene;
};
