#include "Engine/Scene/Scheduler.h"

#include "Engine/Scene/Node.h"

namespace Engine {

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::~Scheduler() {
    ReleaseKeptNodes();
    // Nodes in static objects may outlive this one, and must not come back to it.
    for (Node* node : m_Nodes) {
        if (node) Remove(*node);
    }
}

void Scheduler::Add(Node& node) {
    if (node.m_SchedulerSlot != Node::kUnscheduled) return;
    node.m_SchedulerSlot = m_Nodes.size();
    m_Nodes.push_back(&node);
}

void Scheduler::Remove(Node& node) {
    m_Nodes[std::exchange(node.m_SchedulerSlot, Node::kUnscheduled)] = nullptr;
}

// Callbacks add nodes while these loops run. Those wait for the next frame, except that an action started by an
// `OnFrame` begins in this one, before its node is first drawn.
void Scheduler::Step(float seconds) {
    for (size_t slot = 0, count = m_Nodes.size(); slot < count; ++slot) {
        const Ref<Node> node = m_Nodes[slot];
        if (node && node->m_Running && node->m_FrameUpdates) node->OnFrame(seconds);
    }
    for (size_t slot = 0, count = m_Nodes.size(); slot < count; ++slot) {
        const Ref<Node> node = m_Nodes[slot];
        if (node && node->m_Running) node->AdvanceActions(seconds);
    }
    DropIdleNodes();
}

void Scheduler::DropIdleNodes() {
    for (Node* node : m_Nodes) {
        if (node && !node->m_FrameUpdates && !node->HasActions()) Remove(*node);
    }
    std::erase(m_Nodes, nullptr);
    for (size_t slot = 0; slot < m_Nodes.size(); ++slot) m_Nodes[slot]->m_SchedulerSlot = slot;
}

void Scheduler::StopAllActions() {
    for (size_t slot = 0; slot < m_Nodes.size(); ++slot) {
        if (const Ref<Node> node = m_Nodes[slot]) node->StopAllActions();
    }
}

void Scheduler::ReleaseKeptNodes() {
    // A destructor may remove further nodes.
    while (!m_Kept.empty()) std::exchange(m_Kept, {}).clear();
}

}  // namespace Engine
