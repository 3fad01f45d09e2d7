#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// What a game gives the engine to run. It is made once the window, the director and the folders are ready, and
/// destroyed while they are still there.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design resolution and runs the first scene. False ends the program.
    virtual bool OnLaunched() = 0;
    /// The window was minimised.
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

}  // namespace Engine
