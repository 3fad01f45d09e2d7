#pragma once

#include <vector>

#include "Engine/Base/Ref.h"

namespace Engine {

class Node;

/// Knows the nodes that have something to do each frame, so that a step does not walk the tree. It does not keep
/// them alive. It also holds removed nodes until the frame ends.
class Scheduler {
public:
    static Scheduler& Instance();
    ~Scheduler();

    /// The node stays listed for as long as it has actions or wants frame updates.
    void Add(Node& node);
    void Remove(Node& node);
    void Step(float seconds);
    void StopAllActions();

    void KeepUntilFrameEnd(Ref<Node> node) { m_Kept.push_back(std::move(node)); }
    void ReleaseKeptNodes();

private:
    void DropIdleNodes();

    /// Null where a node has died since the last step.
    std::vector<Node*> m_Nodes;
    std::vector<Ref<Node>> m_Kept;
};

}  // namespace Engine
