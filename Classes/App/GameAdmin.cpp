/*
 * Starts and stops the client and advances it frame by frame. RunGame puts the scene and the
 * panels on the stage, opens the login and hands socket events to their proxy. From then on the
 * scene calls Update once a frame, until the destructor takes it all down through ExitGame.
 */
#include "App/GameAdmin.h"

#include "App/AppSettings.h"
#include "App/GameScene.h"
#include "Engine/Scene/Director.h"
#include "Net/Dispatch.h"
#include "Net/GameSocket.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/System/SocketEventProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/ASyncBridge.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/UIAdmin.h"
#include "VekMVC/MainFacade.h"

namespace {

constexpr int kPanelsZ = 10;
constexpr float kPurgeInterval = 5;

}  // namespace

GameAdmin::~GameAdmin() {
    m_Scene = nullptr;
    ExitGame();
}

void GameAdmin::ExitGame() {
    // The scene leaves the stage now, while the singletons that its nodes know are still there.
    Director::Instance().Shutdown();
    // The handler table belongs to no singleton and would outlive this one; a later client in the
    // process could then not bind the same ids, as the first binding wins.
    releaseMsgHandler();
}

GameScene* GameAdmin::RunGame(const AppSettings& settings) {
    Engine::SetTextureKey(settings.textureKey);
    m_Scene = Make<GameScene>();
    m_Scene->AddChild(UIAdmin::GetHostLayer(), kPanelsZ);
    Director::Instance().RunScene(m_Scene);

    LoginProxy::Instance()->Configure(settings.loginHost, settings.quickTryPassword);
    LoginProxy::Instance()->Active_LoginPanel();
    MainProxy::Instance()->RegisterGameEvent();
    NET::GameSocket::getInstance()->setEventHandler(SocketEventProxy::Instance());
    return m_Scene.Get();
}

void GameAdmin::Update(float dt) {
    GameClock::Advance(dt);
    m_PurgeTimer += dt;
    // A pending map is loaded before packets are handled and units updated, so both already meet
    // the new map.
    if (m_PendingMap) DoLoadPendingScene();
    if (m_PurgeTimer > kPurgeInterval || m_PurgeRequested) PurgeTexture();
    handlerSocketPacket();
    NET::GameSocket::getInstance()->update();
    MainFacade::Instance()->Update(dt);
    FTaskMgr::Instance()->Tick(dt);
    UnitAdmin::Instance()->Update(dt);
    LeadController::Instance()->Update(dt);
    ASyncBridge::Instance()->Update(dt);
    UIAdmin::Update(GameClock::Now());
}
