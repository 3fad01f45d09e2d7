#pragma once

#include <memory>
#include <string>

#include "Engine/Base/Geometry.h"

struct SDL_Window;

namespace Engine {

/// The window and its OpenGL ES 2 context, which is current on the thread that opened it. There is one at a time,
/// and it must outlive everything that holds a GL object.
class Window {
    struct OnlyOpen {};

public:
    struct Settings {
        std::string title = "Lanternvale";
        int width = 960;
        int height = 640;
        /// Draws into memory, and needs no display.
        bool offScreen = false;
    };

    /// Null on failure, with a sentence for the player in `error`.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);

    explicit Window(OnlyOpen) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// What is drawn to, in pixels.
    Size FrameSize() const;
    /// In the units of mouse events, which are larger than pixels on some displays.
    Size PointerSize() const;
    /// Shows the frame just drawn.
    void Present();

private:
    bool CreateContext(const Settings& settings);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace Engine
