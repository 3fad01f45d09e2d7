#include "UI/Core/HostPanel.h"

void HostPanel::HostFencesAt(Widget* placeholder, WhenHidden whenHidden) {
    m_Host.Init(placeholder);
    m_WhenHidden = whenHidden;
}

void HostPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (!visible && m_WhenHidden == WhenHidden::Detach) m_Host.Set(nullptr);
}
