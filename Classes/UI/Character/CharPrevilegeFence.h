#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The last page of the character window: a button for each service that a VIP can use from afar.
class CharPrevilegeFence : public Fence<CharPrevilegeFence> {
public:
    static inline const int UI_PREVILEGE_BUTTON = NextUIEventId();  ///< Body: the privilege's id.

    CharPrevilegeFence() : Fence("gui/char_previlege_fence") {}

    void ResetPrivileges(int count) { m_Privileges.create(count); }
    void SetPrivilege(int index, StringArg title, StringArg info, int id);

private:
    struct Row {
        Widget* root;
        Text* title;
        Text* info;
    };

    void InitRoot() override;
    static Row BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Row> m_Privileges;
};
