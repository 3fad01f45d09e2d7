#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "EngineTypes.h"
#include "VekMVC/NotificationId.h"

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

private:
    void OnEnter() override;
    void OnFrame(float seconds) override;
};
