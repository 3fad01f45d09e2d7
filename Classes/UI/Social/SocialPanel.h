#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// The window of mail, nearby players, the team, friends and enemies.
class SocialPanel : public TabbedPanel {
public:
    enum SocialPage { PAGE_MAIL, PAGE_NEARBY, PAGE_TEAM, PAGE_FRIENDS, PAGE_ENEMIES };

    static inline const std::string ms_Name = "Social";

    static inline const int UI_SOCIAL_PAGE = NextUIEventId();  ///< Body: the `SocialPage`.
    static inline const int UI_SOCIAL_EXIT = NextUIEventId();

    SocialPanel() : TabbedPanel(ms_Name, "gui/social_panel", PANEL_EXCLUSIVE) {}

    void SetCautionActivityPage(SocialPage page, bool on) { SetCaution(page, on); }

private:
    void init() override;
};
