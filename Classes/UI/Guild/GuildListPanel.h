#pragma once

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"

/// The guilds, a page at a time, for a player who has none.
class GuildListPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildList";

    static inline const int UI_GUILDLIST_CLICK_GUILD = NextUIEventId();  ///< Body: the row's tag.
    static inline const int UI_GUILDLIST_PREV_PAGE = NextUIEventId();
    static inline const int UI_GUILDLIST_NEXT_PAGE = NextUIEventId();
    static inline const int UI_GUILDLIST_EXIT = NextUIEventId();

    GuildListPanel() : IBasePanel(ms_Name, "gui/guild_list_panel", PANEL_EXCLUSIVE) {}

    void ResetGuilds(int count) { m_Guilds.create(count); }
    /// An empty text is hidden.
    void SetGuild(unsigned index, StringArg gname, StringArg lname, StringArg lv, Rgb3 color, StringArg mem,
                  StringArg cond, StringArg state, int tag);
    void SetPage(StringArg text);

    /// Where the finger lifted from the last guild that was tapped.
    Point m_ClickPoint{};

private:
    struct GuildInfo {
        Widget* root;
        Text* gname;
        Text* lname;
        Text* lv;
        Text* mem;
        Text* cond;
        Text* state;
    };

    void init() override;
    GuildInfo BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<GuildInfo> m_Guilds;
};
