/*
 * Runs the game inside the test process on a frozen clock that RunFrame moves on by one frame at a
 * time. Input goes to the Director and is followed by a frame, so its effect can be seen when the
 * call returns. WaitUntil alone looks at real time, for things that happen outside the game.
 * Clock, Director and texture cache are shared by the whole process, so two players cannot live
 * side by side.
 */
#include "Tests/Support/Player.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Engine/Base/Clock.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "Host/Options.h"
#include "Tests/Support/WidgetPath.h"

namespace {

namespace fs = std::filesystem;
using Engine::Director;
using Engine::kFramesPerSecond;
using Engine::TouchPhase;
using namespace std::chrono_literals;

// Rounded up, so that sixty frames make a whole second.
constexpr auto kFrameTime = std::chrono::ceil<std::chrono::nanoseconds>(1.0s / kFramesPerSecond);
constexpr int kRandomSeed = 1;

// Rounds to the nearest frame: at 60 frames a second, 0.26 s is 15.6 frames and runs as 16.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

Engine::Runtime::Settings Player::DefaultSettings() {
    return {.contentDir = Host::DefaultContentDir(), .stateDir = {}, .window = {.offScreen = true}, .sound = false};
}

std::unique_ptr<Player> Player::Start(Engine::Runtime::Settings settings,
                                      const Engine::ApplicationFactory& makeApplication, std::string& error) {
    // Made before the runtime, so that the clock is already frozen during the launch. If that
    // fails, the destructor sets the clock going again.
    auto player = std::make_unique<Player>();
    if (settings.stateDir.empty()) settings.stateDir = player->m_TempState.Path();
    player->m_Runtime = Engine::Runtime::Start(settings, makeApplication, error);
    if (!player->m_Runtime) return nullptr;
    // After the launch, which seeds from the clock.
    srand48(kRandomSeed);
    // rand and drand48 keep separate states, so both need the seed.
    std::srand(kRandomSeed);
    player->RunFrame();
    return player;
}

Player::Player() : m_StartDir(fs::current_path()) {
    Engine::Clock::Freeze(kStartTime);
}

Player::~Player() {
    // The runtime goes first, while the clock is still frozen and the temporary state directory, a
    // member, still exists.
    m_Runtime.reset();
    Engine::Clock::Unfreeze();
    std::error_code ignored;
    fs::current_path(m_StartDir, ignored);
}

void Player::RunFrame() {
    if (m_FrameHook) m_FrameHook();
    // Time passes in the background too, though nothing is stepped or drawn there.
    Engine::Clock::Advance(kFrameTime);
    if (m_Runtime->IsInBackground()) return;

    // Loads are finished within the frame, so that what it shows does not hang on the speed of a
    // loading thread.
    Engine::TextureCache::Instance().FinishAsyncLoads();
    Director::Instance().Step(1.0f / kFramesPerSecond);
    // An interval of 3 draws every third stepped frame, and 0 draws none here.
    if (m_DrawInterval > 0 && ++m_FramesUndrawn >= m_DrawInterval) {
        m_FramesUndrawn = 0;
        Capture();
    }
}

void Player::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void Player::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Player::RunUntil(const Condition& done, float seconds) {
    // The condition is tested before each frame and once after the last, so 0 seconds tests it
    // once and runs nothing.
    for (int framesLeft = FramesIn(seconds); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

bool Player::WaitUntil(const Condition& done, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The pauses grow to a frame's length, so that on a busy machine the game's timeouts do not race ahead.
    for (std::chrono::nanoseconds pause{}; !done();
         pause = std::min<std::chrono::nanoseconds>(pause + 100us, kFrameTime)) {
        // Looked at after the condition, so success counts even when it comes late.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(pause);
        RunFrame();
    }
    return true;
}

Outcome Player::Tap(std::string_view path) {
    Point place;
    // Reports whether the widget could be touched, not whether it reacted.
    Outcome outcome = WidgetPath::LocateTouchable(path, place);
    if (outcome) Tap(place);
    return outcome;
}

void Player::Tap(Point place) {
    Touch(TouchPhase::Began, place);
    Touch(TouchPhase::Ended, place);
}

void Player::Drag(Point from, Point to) {
    constexpr int kSteps = 8;
    constexpr int kRestFrames = 15;
    Touch(TouchPhase::Began, from);
    // Points are worked out from the start, so rounding does not pile up: a drag of 80 units moves
    // by 10 a frame. The finger then rests for 15 frames before it lifts.
    for (int step = 1; step <= kSteps; ++step) Touch(TouchPhase::Moved, from + (to - from) * step / kSteps);
    RunFrames(kRestFrames);
    Touch(TouchPhase::Ended, to);
}

Outcome Player::Drag(std::string_view path, Point by) {
    Point place;
    Outcome outcome = WidgetPath::LocateTouchable(path, place);
    if (outcome) Drag(place, place + by);
    return outcome;
}

void Player::Touch(TouchPhase phase, Point place, int finger) {
    Director::Instance().HandleTouch(phase, finger, place);
    RunFrame();
}

void Player::CancelTouches() {
    Director::Instance().CancelTouches();
    RunFrame();
}

Outcome Player::Type(std::string_view text) {
    if (!Director::Instance().TextFocus()) return {"no text field has the focus"};
    Director::Instance().HandleText(text);
    RunFrame();
    return {};
}

void Player::Press(Engine::Key key) {
    Director::Instance().HandleKey(key);
    RunFrame();
}

Engine::Image Player::Capture() {
    Director& director = Director::Instance();
    // Draws the scene as it stands, without a step, so taking a picture does not move the game on.
    director.Draw();
    const Engine::Size size = director.FrameSize();
    return {static_cast<int>(size.width), static_cast<int>(size.height), director.ReadPixels()};
}

Outcome Player::Screenshot(const fs::path& file) {
    // A relative name counts from the directory the program started in, even if the current one
    // has changed since; an absolute name replaces it.
    const fs::path target = m_StartDir / file;
    std::error_code ignored;
    // An error here needs no report of its own, as opening the file then fails below.
    fs::create_directories(target.parent_path(), ignored);
    // The flush comes before the test, so that an error in writing out the last bytes is noticed
    // too.
    if (std::ofstream(target, std::ios::binary) << Engine::EncodePng(Capture()) << std::flush) return {};
    return {"cannot write " + target.native()};
}
