/*
 * Ties a panel's visibility to the fence it hosts, and wires up the usual tabbed window.
 * `HostFencesAt` must come before the first fence is set, as the host needs its placeholder.
 */
#include "UI/Core/HostPanel.h"

#include "UI/Core/Clicks.h"

void HostPanel::HostFencesAt(Widget* placeholder, WhenHidden whenHidden) {
    m_Host.Init(placeholder);
    m_WhenHidden = whenHidden;
}

void HostPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    // After hiding with Detach the place is empty, so the fence must be set again for the next
    // showing.
    if (!visible && m_WhenHidden == WhenHidden::Detach) m_Host.Set(nullptr);
}

void TabbedPanel::InitWindow(int pageNotification, int exitNotification) {
    InitPages(pageNotification, Find("bg/pagebk"));
    NotifyOnClick(Find("bg/exit"), exitNotification, Feedback::Sound);
    HostFencesAt(Find("bg/dummyfence"), WhenHidden::Detach);
}
