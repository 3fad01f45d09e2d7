/*
 * Drives the program's frames: it owns the current scene, fits the view to the screen, steps and
 * draws, and routes touches, keys and text. Step changes the scene, delivers loaded textures and
 * advances the scheduler; Draw renders whatever scene is current. A new scene waits in a field
 * until Step swaps it in, before or after the scheduler runs but not during it. Shutdown exits the
 * scene before it empties the caches and releases the graphics resources.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Render/Animation.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/TexturePage.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/TouchDispatcher.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Engine {

Director::Director() : m_Touches(std::make_unique<TouchDispatcher>()) {}
Director::~Director() = default;

Director& Director::Instance() {
    static Director director;
    return director;
}

void Director::StopAllActions() {
    Scheduler::Instance().StopAllActions();
}

void Director::ChangeScene() {
    if (!m_NextScene) return;
    // The field is emptied before Exit and Enter run, so a scene chosen there waits for the next
    // call. The former scene is held until this method ends.
    const Ref<Scene> former = std::exchange(m_Scene, std::exchange(m_NextScene, nullptr));
    if (former) former->Exit();
    m_Scene->Enter();
    SkipElapsedTime();
}

// The view

void Director::SetFrameSize(Size pixels) {
    // Sides below 1 are refused because FitView divides by them.
    if (pixels.width < 1 || pixels.height < 1 || pixels == m_FrameSize) return;
    m_FrameSize = pixels;
    if (m_ResizeHandler) m_ResizeHandler();
    FitView();
}

void Director::SetDesignResolution(Size size, ResolutionPolicy policy) {
    m_DesignSize = size;
    m_Policy = policy;
    FitView();
}

void Director::FitView() {
    // With a design of 960x640 on a frame of 1920x1080, FixedWidth shows 960x540; otherwise the
    // height stays 640 and the width becomes about 1138.
    Size visible = m_DesignSize;
    if (m_DesignSize.width <= 0 || m_DesignSize.height <= 0) {
        visible = m_FrameSize;
    } else if (m_Policy == ResolutionPolicy::FixedWidth) {
        visible.height = visible.width * m_FrameSize.height / m_FrameSize.width;
    } else {
        visible.width = visible.height * m_FrameSize.width / m_FrameSize.height;
    }
    if (std::exchange(m_VisibleSize, visible) != visible && m_Scene) m_Scene->NotifyViewResized();
}

Point Director::PixelToScene(Point pixel) const {
    // Pixels count down from the top, the scene up from the bottom: in a frame 1080 high, pixel
    // row 1080 becomes 0.
    return Point{pixel.x, m_FrameSize.height - pixel.y} / PixelsPerUnit();
}

// Frames

void Director::Step(float seconds) {
    if (m_Paused) return;
    Scheduler& scheduler = Scheduler::Instance();
    // What the input handlers removed belongs to the last frame.
    scheduler.ReleaseKeptNodes();
    ChangeScene();
    TextureCache::Instance().DeliverAsyncLoads();
    scheduler.Step(seconds);
    // A scene chosen during the step is entered now, so the next draw shows it.
    ChangeScene();
    scheduler.ReleaseKeptNodes();
}

void Director::Draw() {
    Draw(false);
}

bool Director::DrawIfChanged() {
    return Draw(true);
}

bool Director::Draw(bool skipRepeat) {
    if (!m_Renderer) m_Renderer = std::make_unique<Renderer>();
    m_Renderer->BeginFrame(m_FrameSize, m_VisibleSize);
    if (m_Scene) m_Scene->Render(*m_Renderer, {});
    const std::optional<RenderStats> stats = m_Renderer->EndFrame(skipRepeat);
    // A skipped frame gives no figures, so those of the last drawn one stay.
    if (stats) m_Stats = *stats;
    return stats.has_value();
}

std::vector<uint8_t> Director::ReadPixels() const {
    return m_Renderer ? m_Renderer->ReadPixels() : std::vector<uint8_t>{};
}

void Director::Pause() {
    CancelTouches();
    m_Paused = true;
}

void Director::Resume() {
    if (std::exchange(m_Paused, false)) SkipElapsedTime();
}

void Director::Shutdown() {
    // Nobody is told of the touches and the focus: the owners of the handlers may be gone.
    *m_Touches = {};
    m_TextFocus = nullptr;
    if (m_Scene) m_Scene->Exit();
    StopAllActions();
    m_Scene = nullptr;
    m_NextScene = nullptr;
    Scheduler::Instance().ReleaseKeptNodes();

    AnimationCache::Instance().RemoveAll();
    GlyphAtlas::Instance().Clear();
    SpriteFrameCache::Instance().RemoveAll();
    TextureCache::Instance().Shutdown();
    m_Renderer.reset();
    Shader::ReleaseAll();
    TexturePage::ReleaseAll();

    m_Stats = {};
    // Not 0, as FitView divides by the frame size.
    m_FrameSize = m_VisibleSize = {1, 1};
    m_DesignSize = {};
    m_ResizeHandler = nullptr;
    m_SkipElapsedTime = m_Paused = m_QuitRequested = false;
}

// Input

void Director::HandleTouch(TouchPhase phase, int id, Point location) {
    m_Touches->Dispatch(m_Scene.Get(), phase, id, location);
}

void Director::CancelTouches() {
    m_Touches->CancelAll();
}

Node* Director::HitTest(Point location) const {
    return m_Scene ? m_Scene->HitTest(location) : nullptr;
}

void Director::HandleKey(Key key) {
    switch (key) {
        case Key::Back:
            if (m_Scene) TouchDispatcher::DispatchKey(*m_Scene, key);
            break;
        case Key::Backspace:
            if (m_TextFocus) m_TextFocus->OnBackspace();
            break;
        case Key::Enter: SetTextFocus(nullptr); break;
    }
}

void Director::HandleText(std::string_view utf8) {
    if (m_TextFocus) m_TextFocus->OnTextTyped(utf8);
}

void Director::SetTextFocus(TextReceiver* receiver) {
    TextReceiver* former = std::exchange(m_TextFocus, receiver);
    // Called after the switch, so a receiver that sets the focus itself at this point has the last
    // word.
    if (former && former != receiver) former->OnFocusLost();
}

// Unlike SetTextFocus, this calls nothing on the receiver, so one that is being destroyed can use
// it.
void Director::ForgetTextReceiver(const TextReceiver* receiver) {
    if (m_TextFocus == receiver) m_TextFocus = nullptr;
}

}  // namespace Engine
