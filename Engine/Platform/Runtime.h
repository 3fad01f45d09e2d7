#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Window.h"

namespace Engine {

/// A launched application with all that it stands on: folders, window, director and sound, brought up and taken
/// down in the right order. Frames are run by `RunMainLoop`, or by a test.
class Runtime {
public:
    struct Settings {
        std::filesystem::path contentDir;
        std::filesystem::path stateDir;
        Window::Settings window;
        bool sound = true;
        /// Keeps the log in the state folder, `kLogFile`, and lets only warnings and errors reach the terminal.
        bool keepLog = false;
    };

    static constexpr const char* kLogFile = "lanternvale.log";

    /// Null on failure, with a sentence for the player in `error`.
    static std::unique_ptr<Runtime> Start(const Settings& settings, const ApplicationFactory& makeApplication,
                                          std::string& error);

    explicit Runtime(std::unique_ptr<Window> window) : m_Window(std::move(window)) {}
    ~Runtime();

    Window& GetWindow() { return *m_Window; }

    bool IsInBackground() const { return m_InBackground; }
    /// Tells the application, if this is a change.
    void SetInBackground(bool inBackground);

private:
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Application> m_Application;
    bool m_InBackground = false;
};

}  // namespace Engine
