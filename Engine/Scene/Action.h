#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace Engine {

class Animation;
class Node;
struct ActionRun;

/// A change to a node over time. It keeps its own progress, so it runs on one node at a time.
class Action : public RefCounted {
public:
    /// Called each time the action's turn comes, just before its first `Advance`.
    virtual void Start(Node& target) = 0;
    /// Once the action has finished, gives the part of `seconds` that it did not need.
    virtual std::optional<float> Advance(const ActionRun& run, float seconds) = 0;
};

/// An action that was given to a node.
struct ActionRun final : RefCounted {
    ActionRun(Node& node, Ref<Action> root) : target(node), action(std::move(root)) {}

    Node& target;
    Ref<Action> action;
    bool started = false;
    bool stopped = false;
};

/// `node->RunAction(Sequence(Delay(0.4f), FadeOut(0.3f), Call([this] { Close(); })))`
namespace Actions {

Ref<Action> Place(Point position);
Ref<Action> Hide();
/// The callback may stop actions, start new ones, and remove or release the node.
Ref<Action> Call(std::function<void()> callback);
Ref<Action> Delay(float seconds);

// These take the value they start from when their turn comes.
Ref<Action> MoveTo(float seconds, Point position);
Ref<Action> MoveBy(float seconds, Point offset);
Ref<Action> ScaleTo(float seconds, float scale);

/// From transparent to opaque.
Ref<Action> FadeIn(float seconds);
/// From the node's opacity to transparent.
Ref<Action> FadeOut(float seconds);

/// For sprites. The last frame stays.
Ref<Action> Animate(Ref<Animation> animation);

/// Null steps are skipped.
Ref<Action> Sequence(std::vector<Ref<Action>> steps);
template <class... More>
Ref<Action> Sequence(Ref<Action> first, More... more) {
    return Sequence(std::vector<Ref<Action>>{std::move(first), std::move(more)...});
}

/// An action that takes no time is run once a frame.
Ref<Action> RepeatForever(Ref<Action> action);

}  // namespace Actions
}  // namespace Engine
