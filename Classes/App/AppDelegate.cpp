#include "App/AppDelegate.h"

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

// A window wider than the design keeps its height and shows more of the world at the sides; any other keeps its
// width and shows more above and below. Either way the whole design is on the screen.
void FitDesignResolution() {
    Director& director = Director::Instance();
    const Size frame = director.FrameSize();
    const bool wider = frame.width * kDesignSize.height > frame.height * kDesignSize.width;
    director.SetDesignResolution(kDesignSize,
                                 wider ? Engine::ResolutionPolicy::FixedHeight : Engine::ResolutionPolicy::FixedWidth);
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
