#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Social/TeamMemberView.h"

/// The team's page in the social window.
class TeamFence : public Fence<TeamFence> {
public:
    static inline const int UI_TEAM_CLICK_MEMBER = NextUIEventId();  ///< Body: the character's id.
    static inline const int UI_TEAM_LEAVE = NextUIEventId();

    TeamFence() : Fence("gui/team_fence") {}

    void ResetMembers(int count);
    void SetMembers(int index, const TeamMemberView& member);
    /// Where the last click on a row ended.
    Point GetClickPoint() const { return m_ClickPoint; }

private:
    struct Member {
        Widget* root;
        Text* name;
        Text* race;
        Text* level;
        Text* map;
        Widget* leader;
    };

    void InitRoot() override;
    Member BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Member> m_Rows;
    Point m_ClickPoint;
};
