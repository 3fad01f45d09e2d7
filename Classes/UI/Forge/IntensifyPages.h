#pragma once

#include <array>

#include "UI/Core/FenceHost.h"
#include "UI/Forge/IntensifyFence.h"

// The body of each notification is the tag of the touched widget, unless it is said to have none.

/// Compares a piece's attributes with those it will have after its next star.
class IntensifyUpgradeFence : public Fence<IntensifyUpgradeFence, IntensifyCostFence> {
public:
    static inline const int UI_INTENSIFY_UPGRADE_EQUIP_ITEM = NextUIEventId();
    static inline const int UI_INTENSIFY_UPGRADE_CONSUME_ITEM = NextUIEventId();
    static inline const int UI_INTENSIFY_UPGRADE_UPGRADE = NextUIEventId();

    IntensifyUpgradeFence() : Fence("gui/intensify_upgrade_fence") {}

    void SetFullStarHint() { ShowFullHint(); }
    void SetSuccessRate(int percent);
    void ResetAttribute();
    /// A row that the page lacks does nothing.
    void SetAttribute(int row, StringArg before, StringArg after);
    /// For the tutorial to point at.
    Widget* GetUpgradeButton() const { return Find("upgrade"); }

private:
    /// One attribute's row.
    struct AttributeCompare {
        Widget* row;
        Text* before;
        Text* after;
    };

    void InitRoot() override;

    std::array<AttributeCompare, 9> m_Attributes{};
};

/// A piece's grooves, and the cost of opening the next.
class IntensifyGrooveFence : public Fence<IntensifyGrooveFence, IntensifyCostFence> {
public:
    static inline const int UI_INTENSIFY_GROOVE_EQUIP_ITEM = NextUIEventId();
    static inline const int UI_INTENSIFY_GROOVE_CONSUME_ITEM = NextUIEventId();
    static inline const int UI_INTENSIFY_GROOVE_SLOT_ITEM = NextUIEventId();
    static inline const int UI_INTENSIFY_GROOVE_OPEN = NextUIEventId();

    IntensifyGrooveFence() : Fence("gui/intensify_groove_fence") {}

    void SetFullGrooveHint() { ShowFullHint(); }
    void SetGroove(int index, const stItemWidgetInfo& slot) { m_Grooves.Set(index, slot); }
    /// For the tutorial to point at.
    Widget* GetOpenButton() const { return Find("open"); }

private:
    void InitRoot() override;

    GrooveIcons m_Grooves;
};

/// A piece's grooves beside the gems in the bag.
class IntensifyInlayFence : public Fence<IntensifyInlayFence, IntensifyFence> {
public:
    static inline const int UI_INTENSIFY_INLAY_EQUIP_ITEM = NextUIEventId();  ///< No body.
    static inline const int UI_INTENSIFY_INLAY_SLOT_ITEM = NextUIEventId();

    IntensifyInlayFence() : Fence("gui/intensify_inlay_fence") {}

    /// The bag page comes and goes with this one.
    void Attach(Node* parent, Point position) override;
    void Dettach() override;

    void SetGroove(int index, const stItemWidgetInfo& slot) { m_Grooves.Set(index, slot); }

private:
    void InitRoot() override;

    GrooveIcons m_Grooves;
    FenceHost m_BagHost;
};
