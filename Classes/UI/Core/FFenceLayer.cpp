/*
 * Takes "fenceroot" out of its loaded layout and moves that one widget between parents; the
 * reference in `m_Root` keeps it alive while it has none.
 */
#include "UI/Core/FFenceLayer.h"

#include "UI/Core/Layouts.h"

FFenceLayer::FFenceLayer(const char* layoutPath) {
    const Ref<Widget> layout = LoadLayoutOrEmpty(layoutPath);
    m_Root = layout->Child("fenceroot");
    m_Root->RemoveFromParent();
}

void FFenceLayer::Attach(Node* parent, Point position) {
    if (!parent) return;
    m_Root->RemoveFromParent(Engine::Cleanup::KeepActions);
    parent->AddChild(m_Root);
    // (-1, -1) means no move, so the page keeps the position it had, which may be one set by an
    // earlier `Attach`.
    if (position != kLayoutPosition) m_Root->SetPosition(position);
}

void FFenceLayer::Dettach() {
    m_Root->RemoveFromParent(Engine::Cleanup::KeepActions);
}
