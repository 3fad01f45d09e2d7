#pragma once

#include <string>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The list of friends or of enemies. Other features borrow it to let the player pick a friend.
class RelationListFence : public Fence<RelationListFence> {
public:
    struct RelationInfo {
        int charId = 0;
        std::string name{};
        std::string race{};
        std::string level{};
        std::string map{};
        std::string timeline{};
        Rgb3 color{};
    };

    static inline const int UI_RELATION_CLICK_RELATION = NextUIEventId();  ///< Body: the character's id.
    static inline const int UI_RELATION_ADD = NextUIEventId();
    static inline const int UI_RELATION_INVITE = NextUIEventId();

    RelationListFence() : Fence("gui/relation_list_fence") {}

    void ResetRelations(int count);
    void SetRelations(int index, const RelationInfo& info);
    void SetAddBtnVisible(bool visible) { m_Add->SetVisible(visible); }
    void SetInviteBtnVisible(bool visible) { m_Invite->SetVisible(visible); }
    /// Where the last click on a row ended.
    Point GetClickPoint() const { return m_ClickPoint; }

private:
    struct Relation {
        Widget* root;
        Text* name;
        Text* race;
        Text* level;
        Text* map;
        Text* timeline;
    };

    void InitRoot() override;
    Relation BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Relation> m_Rows;
    Widget* m_Add = nullptr;
    Widget* m_Invite = nullptr;
    Point m_ClickPoint;
};
