#pragma once

#include "UI/Core/FenceHost.h"
#include "UI/Core/IBasePanel.h"
#include "UI/Core/TextButtonPage.h"

/// A panel that shows one fence at a time.
class HostPanel : public IBasePanel {
public:
    void SetContentRoot(FFenceLayer* fence) { m_Host.Set(fence); }
    FFenceLayer* GetContentRoot() const { return m_Host.Get(); }

    void SetVisible(bool visible) override;

protected:
    enum class WhenHidden { Detach, Keep };

    using IBasePanel::IBasePanel;

    /// Call it from `init`.
    void HostFencesAt(Widget* placeholder, WhenHidden whenHidden);

private:
    FenceHost m_Host;
    WhenHidden m_WhenHidden = WhenHidden::Detach;
};

/// A window with a tab bar, whose proxy answers a tab by hosting that tab's fence.
class TabbedPanel : public HostPanel {
public:
    /// Sends nothing.
    void SelectPage(int page) { m_Pages.SelectPage(page); }
    void SetCaution(int page, bool visible) { m_Pages.SetCaution(page, visible); }
    Button* GetPageButton(int page) const { return m_Pages.GetPageButton(page); }

protected:
    using HostPanel::HostPanel;

    /// Call it from `init`.
    void InitPages(int notification, Widget* pageBar) { m_Pages.Init(notification, pageBar); }
    /// All of `init` for the usual window, whose "bg" has the tabs in "pagebk", an "exit" and a "dummyfence".
    void InitWindow(int pageNotification, int exitNotification);

private:
    TextButtonPage m_Pages;
};
