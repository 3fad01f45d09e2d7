/*
 * Holds the current map layer and passes engine events on to GameAdmin. A map change goes through
 * runThisScene, which swaps the layer and runs the scene again; OnEnter then reports to GameAdmin,
 * and OnFrame drives it once a frame.
 */
#include "App/GameScene.h"

#include "App/GameAdmin.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TileMapLayer.h"
#include "VekMVC/Notify.h"

namespace {

/// Under whatever stands on the map: its z is its tile row, from 0.
constexpr int kShadowsZ = -1;

}  // namespace

void SceneLayer::OnKeyReleased(Engine::Key key) {
    Engine::LogInfo("onKeyPressed = {}", static_cast<int>(key));
    if (key == Engine::Key::Back) Notify(UI_GAME_EXIT);
}

GameScene::GameScene() {
    AddChild(Make<SceneLayer>());
}

bool GameScene::runThisScene(const std::string& tmxPath) {
    onClearTileMap();
    m_MapLayer = AddChild(Make<TileMapLayer>());
    if (!m_MapLayer->InitMapWithTMX(tmxPath)) {
        onClearTileMap();
        return false;
    }

    if (!m_Shadows) m_Shadows = Make<SpriteBatch>("effect/shadow.png");
    // The batch has to leave the old map before it can join the new one; m_Shadows keeps it alive
    // in between.
    m_Shadows->RemoveFromParent();
    if (Node* parent = MapData::Instance()->GetOrderParent()) parent->AddChild(m_Shadows, kShadowsZ);
    Director::Instance().RunScene(this);
    return true;
}

void GameScene::onClearTileMap() {
    // The member is emptied before the removal, which may destroy the layer and would leave a
    // dangling pointer.
    if (m_MapLayer) std::exchange(m_MapLayer, nullptr)->RemoveFromParent();
}

Sprite* GameScene::CreateShadow() {
    return m_Shadows ? m_Shadows->AddSprite() : nullptr;
}

void GameScene::OnEnter() {
    SetFrameUpdates(true);
    GameAdmin::Instance()->EnterScene();
}

void GameScene::OnFrame(float seconds) {
    GameAdmin::Instance()->Update(seconds);
}
