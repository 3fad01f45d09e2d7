#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Formats/Image.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/Input.h"
#include "Tests/Support/Outcome.h"
#include "Tests/Support/TempDir.h"

/// Plays an application as a person would, but off screen and without waiting. The clocks stand still except for the
/// frames it runs, and the random numbers are the same every time. There is one at a time.
///
/// Places are in design units with y up, and paths are those of "WidgetPath.h". Each action ends by running a frame.
class Player {
public:
    using Point = Engine::Point;
    using Condition = std::function<bool()>;

    /// What the wall clock shows at the start: noon UTC on Wednesday, 5 June 2024.
    static constexpr std::chrono::system_clock::time_point kStartTime{std::chrono::seconds(1'717'588'800)};

    /// The build's content, a 960 by 640 frame off screen, no sound device, and no state folder.
    static Engine::Runtime::Settings DefaultSettings();

    /// Launches the application and runs its first frame. Without a state folder in `settings` it gets a temporary
    /// one. Null on failure, with the reason in `error`.
    static std::unique_ptr<Player> Start(Engine::Runtime::Settings settings,
                                         const Engine::ApplicationFactory& makeApplication, std::string& error);

    Player();
    ~Player();

    // Time

    /// Frames of 1/60 s. Textures asked for in one frame arrive in the next. Drawing is slow, so few frames are drawn.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames at full speed until `done`; false if that takes more than `seconds` of game time.
    [[nodiscard]] bool RunUntil(const Condition& done, float seconds);
    /// For what another thread brings about: runs frames with pauses until `done`; false after `deadline` of real time.
    [[nodiscard]] bool WaitUntil(const Condition& done, std::chrono::seconds deadline = std::chrono::seconds(20));
    /// Is called before every frame.
    void SetFrameHook(std::function<void()> hook) { m_FrameHook = std::move(hook); }
    /// Draws one frame in `frames`; with 0, only those that are captured.
    void SetDrawInterval(int frames) { m_DrawInterval = frames; }

    // Input

    /// Fails, touching nothing, if the widget is missing, hidden, clipped, covered or not touchable.
    Outcome Tap(std::string_view path);
    void Tap(Point place);
    /// Moves in several steps and rests before lifting, so that nothing is flung.
    void Drag(Point from, Point to);
    /// From the middle of the widget; fails as `Tap` does.
    Outcome Drag(std::string_view path, Point by);
    void Touch(Engine::TouchPhase phase, Point place, int finger = 0);
    void CancelTouches();

    /// Fails if no field has the focus.
    Outcome Type(std::string_view text);
    void Press(Engine::Key key);
    void SetInBackground(bool inBackground) { m_Runtime->SetInBackground(inBackground); }

    // Looking

    /// Draws the scene as it is now.
    Engine::Image Capture();
    /// Saves a PNG, making the folders above it. A relative path starts from where the program was started.
    Outcome Screenshot(const std::filesystem::path& file);

private:
    /// Often enough to keep the drawing code under the sanitizers' eyes.
    static constexpr int kDefaultDrawInterval = 150;

    void RunFrame();

    std::filesystem::path m_StartDir;
    TempDir m_TempState;
    std::unique_ptr<Engine::Runtime> m_Runtime;
    std::function<void()> m_FrameHook;
    int m_DrawInterval = kDefaultDrawInterval;
    int m_FramesUndrawn = 0;
};
