/*
 * Drives the real main loop with queued SDL events and checks what the running application
 * records. Both tests use a fixture that starts a Runtime on a temporary folder with a Game, whose
 * Listener sits in the running scene. Events pushed before RunMainLoop wait in SDL's queue and end
 * as lines in the shared Script; the Script's frame callback lets a test act from inside the loop.
 * RunMainLoop blocks, so a test must arrange its end beforehand: a queued SDL_QUIT, or a signal
 * raised in a frame.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = id;
    Push(event);
}

void PushMouseButton(SDL_EventType type, Uint8 button, int x, int y) {
    Push({.button = {type, 0, 0, 0, button, 0, 1, 0, x, y}});
}

// Pushes press and release together. The loop is expected to make one "backspace" of the first
// pair used below and one "back" of the second, not one line for each half.
void PushKey(SDL_Keycode key) {
    Push({.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {{}, key, 0, 0}}});
    Push({.key = {SDL_KEYUP, 0, 0, SDL_RELEASED, 0, 0, 0, {{}, key, 0, 0}}});
}

/// What the application under test has heard, and what it does in each frame.
struct Script {
    std::vector<std::string> heard;
    // Does nothing by default, because Listener calls it in each frame without a check and an
    // empty std::function would throw.
    std::function<void(float seconds)> onFrame = [](float) {};
};

class Listener final : public Layer, public TextReceiver {
public:
    explicit Listener(Script& script) : m_Script(script) {
        ListenToTouches(true);
        SetFrameUpdates(true);
    }
    // The director was given this object as its text focus, so the object withdraws itself before
    // it is gone.
    ~Listener() override { Director::Instance().ForgetTextReceiver(this); }

private:
    void Hear(const char* phase, const Touch& touch) {
        m_Script.heard.push_back(fmt::format("{} {:.0f} {:.0f}", phase, touch.location.x, touch.location.y));
    }
    void OnFrame(float seconds) override { m_Script.onFrame(seconds); }
    void OnTouchBegan(const Touch& touch) override { Hear("down", touch); }
    void OnTouchMoved(const Touch& touch) override { Hear("move", touch); }
    void OnTouchEnded(const Touch& touch) override { Hear("up", touch); }
    void OnKeyReleased(Key) override { m_Script.heard.emplace_back("back"); }
    void OnTextTyped(std::string_view text) override { m_Script.heard.emplace_back(text); }
    void OnBackspace() override { m_Script.heard.emplace_back("backspace"); }
    void OnFocusLost() override {}

    Script& m_Script;
};

class Game : public Application {
public:
    explicit Game(Script& script) : m_Script(script) {}

    bool OnLaunched() override {
        Director& director = Director::Instance();
        director.SetDesignResolution({960, 640}, ResolutionPolicy::FixedHeight);
        const auto scene = Make<Scene>();
        director.SetTextFocus(scene->AddChild(Make<Listener>(m_Script)));
        director.RunScene(scene);
        return true;
    }
    void OnEnterBackground() override { m_Script.heard.emplace_back("background"); }
    void OnEnterForeground() override { m_Script.heard.emplace_back("foreground"); }

private:
    Script& m_Script;
};

class MainLoop : public testing::Test {
protected:
    void SetUp() override {
        m_Dir.Write("some content", "");
        const Runtime::Settings settings{
            m_Dir.Path(), m_Dir.Path(), {.width = 240, .height = 160, .offScreen = true}, false};
        std::string error;
        m_Runtime = Runtime::Start(
            settings, [this] { return std::make_unique<Game>(m_Script); }, error);
        ASSERT_TRUE(m_Runtime) << error;
    }
    // Restores the working directory while m_Dir still exists. The members go afterwards in
    // reverse order, m_Runtime first, so the Script that Game and Listener refer to outlives them.
    ~MainLoop() override { std::filesystem::current_path(m_WorkingDir); }

    std::filesystem::path m_WorkingDir = std::filesystem::current_path();
    TempDir m_Dir;
    Script m_Script;
    std::unique_ptr<Runtime> m_Runtime;
};

TEST_F(MainLoop, MouseFingersKeysAndTheWindowReachTheGameInDesignUnits) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    // The window is 240 by 160 for a design of 960 by 640, so one pixel is 4 units, and y turns
    // over: (10, 10) becomes 10 * 4 = 40 and (160 - 10) * 4 = 600. The right button pushed before
    // it leaves no line.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    // Finger positions are fractions of the window: 0.5 * 960 = 480 and (1 - 0.25) * 640 = 480.
    // The finger stays down while the mouse moves and lifts, so the two touches must be kept
    // apart.
    Push({.tfinger = {SDL_FINGERDOWN, 0, 1, 0, 0.5, 0.25, 0, 0, 1, 0}});
    Push({.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 20, 150, 0, 0}});
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 150);
    Push({.tfinger = {SDL_FINGERUP, 0, 1, 0, 0.5, 0.25, 0, 0, 1, 0}});
    Push({.text = {SDL_TEXTINPUT, 0, 0, "灯é"}});
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_ESCAPE);
    // The first restore follows no minimizing and must not be heard; only the later pair gives
    // "background" and "foreground".
    for (const auto id : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED})
        PushWindowEvent(id);
    Push({.type = SDL_QUIT});

    RunMainLoop(*m_Runtime);
    EXPECT_THAT(m_Script.heard, ElementsAre("down 40 600", "down 480 480", "move 80 40", "up 80 40", "up 480 480",
                                            "灯é", "backspace", "back", "background", "foreground"));
}

TEST_F(MainLoop, KeepsToItsFrameRateLeavesOutALoadAndEndsOnASignal) {
    constexpr size_t kFrames = 12;
    std::vector<float> steps;
    m_Script.onFrame = [&](float seconds) {
        steps.push_back(seconds);
        // Asked for in the eleventh frame, so that the twelfth gets a step of 0 although time has
        // passed.
        if (steps.size() == kFrames - 1) Director::Instance().SkipElapsedTime();
        if (steps.size() == kFrames) std::raise(SIGINT);
    };
    // Needed before the loop runs: by default SIGINT would end the whole test process.
    CatchQuitSignals();

    const auto start = std::chrono::steady_clock::now();
    RunMainLoop(*m_Runtime);
    // Twelve frames in no less than 199 ms means about 16.6 ms for each on average; only the lower
    // bound is checked, so a slow machine does not fail.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
    ASSERT_EQ(steps.size(), kFrames);
    EXPECT_GT(steps[kFrames - 2], 0);
    EXPECT_EQ(steps.back(), 0);
}

}  // namespace
}  // namespace Engine
