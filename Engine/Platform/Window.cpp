#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 320;

// Unloading a graphics driver orphans what its globals point to, which LeakSanitizer would report. Keeping the
// libraries loaded avoids that without suppressing anything.
void KeepLibrariesForLeakCheck() {
    if (!dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) return;
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool StartVideo(bool offScreen) {
    // The main loop handles signals itself, and turns mouse and fingers into one kind of touch.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Finding no display, SDL settles for a driver that shows nothing. That is a failure unless it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

bool RestartX11WithEgl() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    auto window = std::make_unique<Window>(OnlyOpen{});
    if (!StartVideo(settings.offScreen)) {
        error = "There is no display to open the window on; check DISPLAY or WAYLAND_DISPLAY.";
        return nullptr;
    }
    // Some X servers offer an ES context over EGL only.
    if (!window->CreateContext(settings) && !(RestartX11WithEgl() && window->CreateContext(settings))) {
        error = fmt::format("OpenGL ES 2 is not available; check the graphics driver ({}).", SDL_GetError());
        return nullptr;
    }
    return window;
}

bool Window::CreateContext(const Settings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Hidden at first, so that an attempt that fails does not flash on the screen.
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, kFlags);
    if (!m_Window) return false;
    m_Context = SDL_GL_CreateContext(m_Window);
    KeepLibrariesForLeakCheck();
    if (!m_Context) {
        SDL_DestroyWindow(std::exchange(m_Window, nullptr));
        return false;
    }
    SDL_SetWindowMinimumSize(m_Window, std::min(kMinWidth, settings.width), std::min(kMinHeight, settings.height));
    SDL_ShowWindow(m_Window);
    SDL_GL_SetSwapInterval(1);
    return true;
}

Window::~Window() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

Size Window::FrameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {width, height};
}

Size Window::PointerSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return {width, height};
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace Engine
