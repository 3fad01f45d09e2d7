#pragma once

#include "UI/Core/HostPanel.h"

/// The character window: a frame with four tabs. It keeps its page while it is hidden, to come back to.
class CharacterPanel : public TabbedPanel {
public:
    enum CharacterPage { PAGE_ATTRIBUTES, PAGE_MISSIONS, PAGE_VIP, PAGE_PRIVILEGES };

    static inline const std::string ms_Name = "Character";

    static inline const int UI_CHARACTER_PAGE = NextUIEventId();  ///< Body: a `CharacterPage`.
    static inline const int UI_CHARACTER_EXIT = NextUIEventId();

    CharacterPanel() : TabbedPanel(ms_Name, "gui/character_panel", PANEL_EXCLUSIVE) {}

    void SetPageCaution(CharacterPage page, bool visible) { SetCaution(page, visible); }

private:
    void init() override;
};
