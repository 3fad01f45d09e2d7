#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class TouchDispatcher;

/// Which side of the design resolution fills the frame; the other follows the frame's shape.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Runs the scene. It has no window, clock or loop of its own: a host or a test feeds it input, steps it and has it
/// draw. Only drawing and textures need a GL context.
class Director {
public:
    static Director& Instance();
    ~Director();

    // Scenes

    /// Takes effect at the end of the current step, or the start of the next. Running the scene that already runs
    /// makes it exit and enter again, with its children and actions kept.
    void RunScene(Ref<Scene> scene) { m_NextScene = std::move(scene); }
    Scene* RunningScene() const { return m_Scene.Get(); }
    /// Of every node, running or not.
    void StopAllActions();

    // The view

    /// The window's drawable size in pixels. An empty size is ignored.
    void SetFrameSize(Size pixels);
    Size FrameSize() const { return m_FrameSize; }
    /// Until this is called, a scene unit is a pixel.
    void SetDesignResolution(Size size, ResolutionPolicy policy);
    /// The part of the scene that fills the frame. Its lower-left corner is always the origin.
    Size VisibleSize() const { return m_VisibleSize; }
    Rect VisibleRect() const { return {Point{}, m_VisibleSize}; }
    float PixelsPerUnit() const { return m_FrameSize.width / m_VisibleSize.width; }
    /// From frame pixels, y down, to the scene.
    Point PixelToScene(Point pixel) const;
    /// Called when the frame size has changed and before the nodes are told, so that it can choose another policy.
    void SetResizeHandler(std::function<void()> handler) { m_ResizeHandler = std::move(handler); }

    // Frames

    /// Delivers loaded textures, calls every `OnFrame`, advances the actions, changes the scene if that was asked
    /// for, and releases the nodes that were removed.
    void Step(float seconds);
    void Draw();
    /// Draws unless the frame would look just as the last one drawn. Whether it drew, and so has a frame to show.
    bool DrawIfChanged();
    /// Of the last frame drawn.
    const RenderStats& Stats() const { return m_Stats; }
    /// The frame just drawn, of `FrameSize()`: RGBA, top row first. Read it before the buffers are swapped.
    std::vector<uint8_t> ReadPixels() const;

    /// The next step is to leave out the time that has passed. A change of scene and `Resume` ask for this.
    void SkipElapsedTime() { m_SkipElapsedTime = true; }
    /// For the loop that measures real time: whether to step by zero this once.
    bool TakeSkipElapsedTime() { return std::exchange(m_SkipElapsedTime, false); }

    /// While paused, `Step` does nothing. Pausing cancels the touches.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_Paused; }

    /// Asks the loop to end after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    /// Ends the scene, empties the caches, deletes every GL object and returns to the state of a new director. Call it
    /// before the GL context goes.
    void Shutdown();

    // Input

    /// `location` is in the scene; see `PixelToScene`.
    void HandleTouch(TouchPhase phase, int id, Point location);
    void CancelTouches();
    /// The node that would claim a touch there, or null.
    Node* HitTest(Point location) const;
    /// Back goes to the layers; Backspace to the text receiver; Enter takes the receiver's focus away.
    void HandleKey(Key key);
    void HandleText(std::string_view utf8);

    TextReceiver* TextFocus() const { return m_TextFocus; }
    /// Tells the former receiver that it lost the focus. Null leaves nobody with it.
    void SetTextFocus(TextReceiver* receiver);
    /// For a receiver's destructor: takes the focus from it, if it has it, without telling it.
    void ForgetTextReceiver(const TextReceiver* receiver);

private:
    Director();

    void ChangeScene();
    void FitView();
    bool Draw(bool skipRepeat);

    Ref<Scene> m_Scene;
    Ref<Scene> m_NextScene;
    std::unique_ptr<TouchDispatcher> m_Touches;
    std::unique_ptr<Renderer> m_Renderer;
    RenderStats m_Stats;
    TextReceiver* m_TextFocus = nullptr;

    Size m_FrameSize{1, 1};
    Size m_DesignSize;
    Size m_VisibleSize{1, 1};
    ResolutionPolicy m_Policy = ResolutionPolicy::FixedHeight;
    std::function<void()> m_ResizeHandler;

    bool m_SkipElapsedTime = false;
    bool m_Paused = false;
    bool m_QuitRequested = false;
};

}  // namespace Engine
