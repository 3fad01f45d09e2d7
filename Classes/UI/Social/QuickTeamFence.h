#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Social/TeamMemberView.h"

/// The lead's team mates and their health, beside the HUD. Its root is the list itself.
class QuickTeamFence : public Fence<QuickTeamFence> {
public:
    static inline const int UI_TEAM_QUICK_CLICK_MEMBER = NextUIEventId();  ///< Body: the character's id.

    QuickTeamFence() : Fence("gui/quick_team_fence") {}

    void ResetMembers(int count) { m_Rows.create(count); }
    void SetMembers(int index, const TeamMemberView& member);
    /// Where the last click on a row ended.
    Point GetClickPoint() const { return m_ClickPoint; }

private:
    struct Member {
        Widget* root;
        ImageView* head;
        Text* name;
        Text* level;
        LoadingBar* hp;
        Widget* leader;
    };

    void InitRoot() override;
    Member BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Member> m_Rows;
    Point m_ClickPoint;
};
