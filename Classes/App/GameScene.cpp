#include "App/GameScene.h"

#include "App/GameAdmin.h"
#include "Engine/Base/Log.h"
#include "VekMVC/Notify.h"

void SceneLayer::OnKeyReleased(Engine::Key key) {
    Engine::LogInfo("onKeyPressed = {}", static_cast<int>(key));
    if (key == Engine::Key::Back) Notify(UI_GAME_EXIT);
}

GameScene::GameScene() {
    AddChild(Make<SceneLayer>());
}

void GameScene::OnEnter() {
    SetFrameUpdates(true);
    GameAdmin::Instance()->EnterScene();
}

void GameScene::OnFrame(float seconds) {
    GameAdmin::Instance()->Update(seconds);
}
