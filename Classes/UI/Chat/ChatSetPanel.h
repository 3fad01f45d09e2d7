#pragma once

#include <array>
#include <string>

#include "UI/Core/IBasePanel.h"

/// Which channels the player hears: five boxes.
class ChatSetPanel : public IBasePanel {
public:
    enum ChannelCheckType { CHECK_PRIVATE, CHECK_ROUND, CHECK_GUILD, CHECK_TEAM, CHECK_COUNTRY, CHECK_COUNT };

    static inline const std::string ms_Name = "ChatSet";

    static inline const int UI_CHATSET_EXIT = NextUIEventId();
    static inline const int UI_CHATSET_OPTION = NextUIEventId();  ///< Never sent.

    ChatSetPanel() : IBasePanel(ms_Name, "gui/chat_set_panel", PANEL_POPUP) {}

    // A box that there is not is ignored, and reads as unchecked.
    void SetCheck(int box, bool on);
    bool GetCheck(int box) const;

private:
    void init() override;

    std::array<CheckBox*, CHECK_COUNT> m_Boxes{};
};
