/*
 * Brings the engine up step by step and takes it down again. Start checks the content folder and
 * opens the window before it touches the state folder, log or sound, so a failure there has
 * nothing else to undo. Once the Runtime exists, a failed launch returns null and its destructor
 * does the cleaning up.
 */
#include "Engine/Platform/Runtime.h"

#include <fmt/core.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Platform/State.h"
#include "Engine/Scene/Director.h"

namespace Engine {

std::unique_ptr<Runtime> Runtime::Start(const Settings& settings, const ApplicationFactory& makeApplication,
                                        std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(settings.contentDir, ignored) ||
        std::filesystem::is_empty(settings.contentDir, ignored)) {
        error = fmt::format("There is no game content in {}; build it, or name its folder with --content.",
                            settings.contentDir.native());
        return nullptr;
    }
    auto window = Window::Open(settings.window, error);
    if (!window) return nullptr;

    // The content comes first: its path may be relative to the working directory, which the state folder replaces.
    Files::SetContentDir(settings.contentDir);
    OpenStateDir(settings.stateDir);
    if (settings.keepLog) {
        if (StateDirIsOpen()) KeepLogFile(StateDir() / kLogFile);
        SetTerminalLevel(LogLevel::Warning);
    }
    if (settings.sound) Audio::OpenDevice();
    Director::Instance().SetFrameSize(window->FrameSize());

    auto runtime = std::make_unique<Runtime>(std::move(window));
    runtime->m_Application = makeApplication();
    if (!runtime->m_Application->OnLaunched()) {
        error = "The game could not start.";
        return nullptr;
    }
    // Enters the first scene, so that input that came during the launch finds it.
    Director::Instance().Step(0);
    return runtime;
}

// Members are destroyed only after this body, so the window and its GL context are still there
// while the application and then the director let go of what they hold.
Runtime::~Runtime() {
    m_Application.reset();
    Director::Instance().Shutdown();
    Audio::End();
}

void Runtime::SetInBackground(bool inBackground) {
    // The new state is stored before the callback runs, so IsInBackground already answers with it
    // there, and a repeated call returns without telling the application.
    if (std::exchange(m_InBackground, inBackground) == inBackground) return;
    if (inBackground) {
        m_Application->OnEnterBackground();
    } else {
        m_Application->OnEnterForeground();
    }
}

}  // namespace Engine
