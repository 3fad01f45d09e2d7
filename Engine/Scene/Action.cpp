/*
 * Builds the actions that change a node over time, nearly all of them from one tween class that is
 * given a function to read a starting value and one to apply progress. Start resets an action and
 * reads its starting value; Advance adds time and, at the end, reports what was left over.
 * Sequence and RepeatForever pass that remainder on to the next step or round, so one frame can
 * span several of them. Start must come before Advance, since a tween keeps its progress and
 * starting value in itself.
 */
#include "Engine/Scene/Action.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Animation.h"
#include "Engine/Scene/Sprite.h"

namespace Engine::Actions {
namespace {

/// Forgives the rounding of summed frame times, so that thirty sixtieths of a second make half a second.
constexpr float kTimeTolerance = 1e-4f;

/// Calls `change(node, from, progress)` with a progress that ends at exactly 1. `from` is `read(node)` at the start.
template <class Read, class Change>
class Tween final : public Action {
public:
    Tween(float seconds, Read read, Change change)
        : m_Duration(seconds), m_Read(std::move(read)), m_Change(std::move(change)) {}

    void Start(Node& target) override {
        m_Elapsed = 0;
        m_From = m_Read(target);
    }

    std::optional<float> Advance(const ActionRun& run, float seconds) override {
        m_Elapsed += seconds;
        // A duration of 0 fails this test, so such a tween finishes on its first call and is never
        // divided by.
        if (m_Elapsed + kTimeTolerance < m_Duration) {
            m_Change(run.target, m_From, m_Elapsed / m_Duration);
            return std::nullopt;
        }
        // For 0.5 seconds, a step of 0.03 from 0.49 leaves 0.02 unused. The clamp turns the slight
        // negative that the tolerance allows into 0.
        const float unused = std::clamp(m_Elapsed - m_Duration, 0.0f, seconds);
        m_Change(run.target, m_From, 1.0f);
        return unused;
    }

private:
    float m_Duration;
    float m_Elapsed = 0;
    Read m_Read;
    Change m_Change;
    std::invoke_result_t<Read, Node&> m_From{};
};

template <class Read, class Change>
Ref<Action> MakeTween(float seconds, Read read, Change change) {
    return Make<Tween<Read, Change>>(seconds, std::move(read), std::move(change));
}

/// A tween that needs no starting value.
template <class Change>
Ref<Action> MakeTween(float seconds, Change change) {
    return MakeTween(
        seconds, [](Node&) { return nullptr; },
        [change = std::move(change)](Node& node, std::nullptr_t, float progress) { change(node, progress); });
}

class SequenceAction final : public Action {
public:
    explicit SequenceAction(std::vector<Ref<Action>> steps) : m_Steps(std::move(steps)) {
        std::erase(m_Steps, nullptr);
    }

    void Start(Node& target) override {
        m_Current = 0;
        if (!m_Steps.empty()) m_Steps.front()->Start(target);
    }

    std::optional<float> Advance(const ActionRun& run, float seconds) override {
        while (m_Current < m_Steps.size()) {
            const std::optional<float> unused = m_Steps[m_Current]->Advance(run, seconds);
            // A callback may have stopped the run; the next step must not start then.
            if (!unused || run.stopped) return std::nullopt;
            seconds = *unused;
            // Started only now, so that the step reads the values its predecessor left behind.
            if (++m_Current < m_Steps.size()) m_Steps[m_Current]->Start(run.target);
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> m_Steps;
    size_t m_Current = 0;
};

class RepeatAction final : public Action {
public:
    explicit RepeatAction(Ref<Action> action) : m_Action(std::move(action)) {}

    void Start(Node& target) override { m_Action->Start(target); }

    std::optional<float> Advance(const ActionRun& run, float seconds) override {
        // A half-second action given 1.2 seconds ends twice, leaving 0.7 and then 0.2, and keeps
        // running in its third round.
        while (const std::optional<float> unused = m_Action->Advance(run, seconds)) {
            if (run.stopped) break;
            m_Action->Start(run.target);
            // A round that used no time would repeat without end, so the next one waits for the
            // next frame, already started.
            if (seconds - *unused < kTimeTolerance) break;
            seconds = *unused;
        }
        return std::nullopt;
    }

private:
    Ref<Action> m_Action;
};

Point PositionOf(Node& node) {
    return node.Position();
}

Point Mix(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

uint8_t ToOpacity(float value) {
    // Rounds rather than cuts: 127.5 becomes 128.
    return static_cast<uint8_t>(std::lround(value));
}

}  // namespace

Ref<Action> Place(Point position) {
    return MakeTween(0, [position](Node& node, float) { node.SetPosition(position); });
}

Ref<Action> Hide() {
    return MakeTween(0, [](Node& node, float) { node.SetVisible(false); });
}

Ref<Action> Call(std::function<void()> callback) {
    return MakeTween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Ref<Action> Delay(float seconds) {
    return MakeTween(seconds, [](Node&, float) {});
}

Ref<Action> MoveTo(float seconds, Point position) {
    return MakeTween(seconds, &PositionOf, [position](Node& node, Point from, float progress) {
        node.SetPosition(Mix(from, position, progress));
    });
}

Ref<Action> MoveBy(float seconds, Point offset) {
    // Each step counts from the starting position, so rounding does not pile up: from x 10 with an
    // offset of 40, a progress of 0.25 gives 20.
    return MakeTween(seconds, &PositionOf,
                     [offset](Node& node, Point from, float progress) { node.SetPosition(from + offset * progress); });
}

Ref<Action> ScaleTo(float seconds, float scale) {
    const auto scaleOf = [](Node& node) { return Point{node.ScaleX(), node.ScaleY()}; };
    return MakeTween(seconds, scaleOf, [scale](Node& node, Point from, float progress) {
        const Point now = Mix(from, {scale, scale}, progress);
        node.SetScale(now.x, now.y);
    });
}

Ref<Action> FadeIn(float seconds) {
    return MakeTween(seconds, [](Node& node, float progress) { node.SetOpacity(ToOpacity(255 * progress)); });
}

Ref<Action> FadeOut(float seconds) {
    const auto opacityOf = [](Node& node) { return static_cast<float>(node.Opacity()); };
    return MakeTween(seconds, opacityOf,
                     [](Node& node, float from, float progress) { node.SetOpacity(ToOpacity(from * (1 - progress))); });
}

Ref<Action> Animate(Ref<Animation> animation) {
    if (!animation || animation->Frames().empty()) return Delay(0);
    // Null for a node that is not a sprite: the action then just lets its time pass.
    const auto asSprite = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return MakeTween(animation->Seconds(), asSprite, [animation](Node&, Sprite* sprite, float progress) {
        const std::vector<Ref<SpriteFrame>>& frames = animation->Frames();
        // With 4 frames, a progress of 0.5 gives index 2, and 1 gives 4, which the min below turns
        // into 3. The tolerance keeps rounding from landing just short of a frame's start.
        const auto index = static_cast<size_t>(progress * static_cast<float>(frames.size()) + kTimeTolerance);
        if (sprite) sprite->SetFrame(frames[std::min(index, frames.size() - 1)].Get());
    });
}

Ref<Action> Sequence(std::vector<Ref<Action>> steps) {
    return Make<SequenceAction>(std::move(steps));
}

Ref<Action> RepeatForever(Ref<Action> action) {
    // Null stays null, which a Sequence skips.
    if (!action) return nullptr;
    return Make<RepeatAction>(std::move(action));
}

}  // namespace Engine::Actions
