#pragma once

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"

/// The applications to join the guild, for its managers.
class GuildApprovePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildApprove";

    static inline const int UI_GUILDAPPROVE_PASS = NextUIEventId();  ///< Body: the button's tag.
    static inline const int UI_GUILDAPPROVE_PASSALL = NextUIEventId();
    static inline const int UI_GUILDAPPROVE_REJECTALL = NextUIEventId();
    static inline const int UI_GUILDAPPROVE_SET = NextUIEventId();
    static inline const int UI_GUILDAPPROVE_EXIT = NextUIEventId();

    GuildApprovePanel() : IBasePanel(ms_Name, "gui/guild_approve_panel", PANEL_POPUP) {}

    void ResetApplicants(int count) { m_Applicants.create(count); }
    /// An empty text is hidden.
    void SetApplicant(unsigned index, StringArg name, StringArg race, StringArg lv, int tag);
    /// Empties the row, whose button then takes no tap until it is set.
    void BlankApplicant(unsigned index);

private:
    struct ApplicantInfo {
        Widget* root;
        Text* name;
        Text* race;
        Text* lv;
        Widget* pass;
    };

    void init() override;

    ScrollViewHelper::ItemBatchCreator<ApplicantInfo> m_Applicants;
};
