#include "App/AppDelegate.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "App/FinalReleaser.h"
#include "App/GameAdmin.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/Director.h"
#include "Net/GameSocket.h"
#include "UI/Core/VisibleRect.h"
#include "VekMVC/MainFacade.h"

namespace {

void FitDesignResolution() {
    Director& director = Director::Instance();
    const Size frame = director.FrameSize();
    const bool widthDepartsMore =
        std::abs(1 - frame.width / kDesignSize.width) > std::abs(1 - frame.height / kDesignSize.height);
    director.SetDesignResolution(
        kDesignSize, widthDepartsMore ? Engine::ResolutionPolicy::FixedHeight : Engine::ResolutionPolicy::FixedWidth);
}

}  // namespace

AppDelegate::AppDelegate(AppSettings settings) : m_Settings(std::move(settings)) {}

AppDelegate::~AppDelegate() {
    Engine::Audio::End();
    NET::GameSocket::deleteInstance();
    FinalReleaser::Instance();
    Vek::getSingletonRleaser().Release();
}

bool AppDelegate::OnLaunched() {
    FitDesignResolution();
    Director::Instance().SetResizeHandler(FitDesignResolution);
    MainFacade::Instance();
    srand48(Engine::Clock::UnixSeconds());
    GameAdmin::Instance()->RunGame(m_Settings);
    return true;
}

void AppDelegate::OnEnterBackground() {
    Director::Instance().Pause();
    Engine::Audio::PauseMusic();
}

void AppDelegate::OnEnterForeground() {
    Director::Instance().Resume();
    Engine::Audio::ResumeMusic();
}
