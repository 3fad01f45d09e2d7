#pragma once

#include <array>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"

/// The VIP page of the character window: the level and the way to the next, what each level grants, and its award.
class CharVipFence : public Fence<CharVipFence> {
public:
    enum Arrow { ARROW_LEFT, ARROW_RIGHT };

    static inline const int UI_VIP_CLICK_PAGE_ARROW = NextUIEventId();  ///< Body: -1 or 1.
    static inline const int UI_VIP_CLICK_AWARD = NextUIEventId();       ///< Body: the item id.
    static inline const int UI_VIP_GETAWARD = NextUIEventId();
    static inline const int UI_VIP_CHARGE = NextUIEventId();

    CharVipFence() : Fence("gui/char_vip_fence") {}

    void SetCurVip(StringArg text);
    void SetNextVipInfo(StringArg text);
    void SetVipBar(int percent, StringArg text);

    /// The heading of the privileges.
    void SetNextVip(StringArg text);
    void ResetPrivileges(int count) { m_Privileges.create(count); }
    void SetPrivilege(int index, StringArg text, Rgb3 color);
    void SetArrowButtonBright(Arrow arrow, bool bright);

    /// Empties the icons and hides their heading, until `SetAwardInfo`.
    void ResetAwards();
    void SetAwardInfo(StringArg text);
    void SetPrivilegesAward(int index, const stItemWidgetInfo& item);
    void SetAwardButtonBright(bool bright);

private:
    void InitRoot() override;
    void BindArrow(StringArg name, int step);

    ScrollViewHelper::ItemBatchCreator<Text*> m_Privileges;
    std::array<ItemIcon, 8> m_Awards;
};
