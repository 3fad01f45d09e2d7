#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// Who may join the guild: from which level, and whether a manager must approve.
class GuildSetConditionPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildSetCondition";

    static inline const int UI_GUILDSETCONDITION_EXIT = NextUIEventId();
    /// Never sent: the boxes report nothing when toggled.
    static inline const int UI_GUILDSETCONDITION_OPTION = NextUIEventId();

    GuildSetConditionPanel() : IBasePanel(ms_Name, "gui/guild_set_condition_panel", PANEL_POPUP) {}

    void SetInputLevel(StringArg text);
    const std::string& GetInputLevel() const;
    /// The leading digits of the level field; 0 without any.
    int GetLevelValue() const;
    void SetCheckLevel(bool checked);
    bool GetCheckLevel() const;
    void SetCheckApprove(bool checked);
    bool GetCheckApprove() const;

private:
    void init() override;

    TextField* m_Level = nullptr;
    CheckBox* m_CheckLevel = nullptr;
    CheckBox* m_CheckApprove = nullptr;
};
