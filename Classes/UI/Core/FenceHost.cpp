#include "UI/Core/FenceHost.h"

#include "UI/Core/FFenceLayer.h"

void FenceHost::Init(Widget* placeholder) {
    m_Placeholder = placeholder;
    m_Placeholder->SetVisible(false);
}

FFenceLayer* FenceHost::Get() const {
    return m_Fence && m_Fence->GetRoot()->Parent() == m_Placeholder->Parent() ? m_Fence : nullptr;
}

void FenceHost::Set(FFenceLayer* fence) {
    FFenceLayer* hosted = Get();
    m_Fence = fence;
    if (fence == hosted) return;
    if (hosted) hosted->Dettach();
    if (!fence) return;
    fence->Attach(m_Placeholder->Parent(), m_Placeholder->Position());
    // Where the parent is the panel's root, the page stays with its window when the screen is resized.
    fence->GetRoot()->SetPin({0.5f, 0.5f});
}
