#pragma once

#include <array>

#include "UI/Core/IBasePanel.h"

/// The settings, and the buttons that leave the world.
class SystemPanel : public IBasePanel {
public:
    /// The check boxes. Their order is not that of the settings record.
    enum SystemToggle {
        TOGGLE_HIDE_HEAD,
        TOGGLE_CLOSE_EFFECT_SOUND,
        TOGGLE_REFUSE_TEAMUP,
        TOGGLE_CLOSE_MUSIC,
        TOGGLE_REFUSE_GUILD,
        TOGGLE_DROPS_TO_BAG,
        TOGGLE_TOUCH_MOVE,
        TOGGLE_COUNT
    };

    static inline const std::string ms_Name = "System";

    static inline const int UI_SYSTEM_EXIT = NextUIEventId();
    static inline const int UI_SELECT_ROLE = NextUIEventId();
    static inline const int UI_LOGOUT_LOGIN = NextUIEventId();
    static inline const int UI_SYSTEM_TOGGLE_OPEN = NextUIEventId();  ///< Ticked or cleared. Body: a `SystemToggle`.

    SystemPanel() : IBasePanel(ms_Name, "gui/system_panel", PANEL_EXCLUSIVE) {}

    void SetToogle(SystemToggle toggle, bool on);
    bool GetToogle(SystemToggle toggle) const;

private:
    void init() override;

    std::array<CheckBox*, TOGGLE_COUNT> m_Toggles{};
};
