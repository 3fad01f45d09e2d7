/*
 * Runs the game frame by frame: `RunMainLoop` drains SDL's events, steps the director by the time
 * passed, draws if needed and sleeps until the next frame is due. Events become touches, keys and
 * text for the `Director`; mouse and fingers both go through `SendTouch`, which takes positions as
 * fractions of the window. Window events set `g_MustRedraw` and the loop consumes it.
 * `CatchQuitSignals` has to be called beforehand if signals are to end the loop through
 * `g_QuitSignalled`.
 */
#include "Engine/Platform/MainLoop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/Director.h"

namespace Engine {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kFrameInterval = steady_clock::duration(1s) / kFramesPerSecond;
constexpr auto kBackgroundInterval = 100ms;
// Finger ids are masked to be zero or more, so -1 cannot collide with one.
constexpr int kMouseTouchId = -1;

std::atomic<bool> g_QuitSignalled = false;

/// `fraction` is measured across the window from its top left.
void SendTouch(TouchPhase phase, int id, Point fraction) {
    Director& director = Director::Instance();
    const Size frame = director.FrameSize();
    director.HandleTouch(phase, id, director.PixelToScene({fraction.x * frame.width, fraction.y * frame.height}));
}

void SendMouse(const Window& window, TouchPhase phase, Point place) {
    // Pointer positions have a range of their own, which need not match the frame's pixels, so
    // they are divided by that range.
    const Size size = window.PointerSize();
    SendTouch(phase, kMouseTouchId, {place.x / size.width, place.y / size.height});
}

void SendFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // A touchpad reports fingers too, but they do not point at the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    SendTouch(phase, static_cast<int>(finger.fingerId & INT32_MAX), {finger.x, finger.y});
}

void HandleKey(const SDL_KeyboardEvent& key) {
    Director& director = Director::Instance();
    const bool pressed = key.state == SDL_PRESSED;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Acts on release, so holding the key, which repeats the press, goes back only once.
            // Backspace and Enter act on the press and do repeat.
            if (!pressed) director.HandleKey(Key::Back);
            break;
        case SDLK_BACKSPACE:
            if (pressed) director.HandleKey(Key::Backspace);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (pressed) director.HandleKey(Key::Enter);
            break;
        default: break;
    }
}

/// Set when the window has lost what it showed, which only drawing everything again brings back.
bool g_MustRedraw = true;

void HandleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: g_MustRedraw = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Director::Instance().SetFrameSize(runtime.GetWindow().FrameSize()); break;
        case SDL_WINDOWEVENT_MINIMIZED: runtime.SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            runtime.SetInBackground(false);
            g_MustRedraw = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Director::Instance().CancelTouches(); break;
        default: break;
    }
}

void HandleEvent(Runtime& runtime, const SDL_Event& event) {
    const Window& window = runtime.GetWindow();
    switch (event.type) {
        case SDL_QUIT: Director::Instance().RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(runtime, event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            SendMouse(window, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                      {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                SendMouse(window, TouchPhase::Moved, {event.motion.x, event.motion.y});
            break;
        case SDL_FINGERDOWN: SendFinger(TouchPhase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: SendFinger(TouchPhase::Moved, event.tfinger); break;
        case SDL_FINGERUP: SendFinger(TouchPhase::Ended, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Director::Instance().HandleText(event.text.text); break;
        default: break;
    }
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { g_QuitSignalled = true; };
    // SA_RESETHAND restores the default action after the first signal, so a second one of the same
    // kind kills a program that no longer gets round its loop. SA_RESTART lets interrupted system
    // calls carry on where the system allows it.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void RunMainLoop(Runtime& runtime) {
    Director& director = Director::Instance();
    g_MustRedraw = true;
    auto lastStep = steady_clock::now();
    auto nextFrame = lastStep;
    // The exchange clears the flag, so a signal ends one run and not the next as well.
    while (!g_QuitSignalled.exchange(false) && !director.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(runtime, event);
        if (runtime.IsInBackground()) {
            // Nothing is stepped or drawn here, but events are still polled about ten times a
            // second, so the event that restores the window gets through. `lastStep` stays put:
            // the next step's elapsed time spans the whole pause unless `TakeSkipElapsedTime`
            // drops it.
            std::this_thread::sleep_for(kBackgroundInterval);
            continue;
        }

        const auto now = steady_clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastStep, now);
        director.Step(director.TakeSkipElapsedTime() ? 0 : elapsed.count());
        // A still screen is not drawn again: the window goes on showing the last frame presented.
        if (std::exchange(g_MustRedraw, false)) {
            director.Draw();
            runtime.GetWindow().Present();
        } else if (director.DrawIfChanged()) {
            runtime.GetWindow().Present();
        }

        // A slow frame is not made up for with a burst of fast ones.
        nextFrame = std::max(nextFrame + kFrameInterval, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace Engine
