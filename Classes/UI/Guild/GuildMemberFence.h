#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The members of the guild, with a last column that switches between their state and their contribution, and the
/// managers' buttons.
class GuildMemberFence : public Fence<GuildMemberFence> {
public:
    static inline const int UI_GUILDMEMBER_CLICK_MEMBER = NextUIEventId();  ///< Body: the row's tag.
    static inline const int UI_GUILDMEMBER_SWITCH_INFO = NextUIEventId();
    static inline const int UI_GUILDMEMBER_Authority = NextUIEventId();
    static inline const int UI_GUILDMEMBER_Approve = NextUIEventId();
    static inline const int UI_GUILDMEMBER_Add = NextUIEventId();

    GuildMemberFence() : Fence("gui/guild_member_fence") {}

    void ResetMembers(int count) { m_Members.create(count); }
    void SetMembers(int index, StringArg name, StringArg race, StringArg level, StringArg post, StringArg addition,
                    Rgb3 color, int tag);
    /// Empties the row, which then takes no tap until it is set.
    void BlankMember(int index);
    void SetMemberSwitchInfo(int index, StringArg addition);
    void SetSwitchInfo(StringArg text);
    void SetOnlineInfo(StringArg text);
    void SetButtonEnable(bool auth, bool approve, bool add);
    void SetButtonApproveTag(bool visible);

    /// Where the finger lifted from the last member that was tapped.
    Point m_ClickPoint{};

private:
    struct Member {
        Widget* root;
        Text* name;
        Text* race;
        Text* level;
        Text* post;
        Text* addition;
    };

    void InitRoot() override;
    Member BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Member> m_Members;
};
