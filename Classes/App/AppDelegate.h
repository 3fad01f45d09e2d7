#pragma once

#include "App/AppSettings.h"
#include "Engine/Platform/Application.h"

/// The client as the engine sees it. Destroying it releases every singleton, so a process may run one after another.
class AppDelegate : public Engine::Application {
public:
    explicit AppDelegate(AppSettings settings);
    ~AppDelegate() override;

    bool OnLaunched() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;

private:
    AppSettings m_Settings;
};
