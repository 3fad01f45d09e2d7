#pragma once

#include <vector>

#include "UI/Core/FFenceLayer.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// What every page of the forge shows: the piece that is worked on.
class IntensifyFence : public FFenceLayer {
public:
    void SetEquip(const stItemWidgetInfo& slot, StringArg star, StringArg name);

protected:
    using FFenceLayer::FFenceLayer;

    /// Returns the piece's slot, for the page to bind its click.
    Widget* InitEquip() { return m_Equip.CreateItem(Find("equip")); }

private:
    ItemIcon m_Equip;
};

/// A page whose next step costs a material and money.
class IntensifyCostFence : public IntensifyFence {
public:
    /// Hides the cost, and the hint that no step is left.
    void ResetConsume();
    void SetConsume(const stItemWidgetInfo& slot, StringArg count, Rgb3 countColor, StringArg name);
    void SetConsumeMoney(uint64_t money) { m_Cost.Set(money); }
    void SetCharMoney(uint64_t money) { m_Purse.Set(money); }

protected:
    using IntensifyFence::IntensifyFence;

    void InitCost(int materialNotification, Widget* fullHint);
    void ShowFullHint() { m_FullHint->SetVisible(true); }

private:
    Widget* m_Consume = nullptr;
    Widget* m_FullHint = nullptr;
    ItemIcon m_Material;
    Price m_Cost;
    Price m_Purse;
};

/// One slot for each groove that a piece can have, named "groove0", "groove1", ...
class GrooveIcons {
public:
    /// Spreads them over the width of the page's "slotbk", starting at its "slot".
    void Init(Widget* page, int notification);
    /// An index without a slot does nothing.
    void Set(int index, const stItemWidgetInfo& slot);

private:
    std::vector<ItemIcon> m_Icons;
};
