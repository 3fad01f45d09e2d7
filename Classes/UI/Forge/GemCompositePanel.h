#pragma once

#include <array>

#include "UI/Core/HostPanel.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// The recipe that turns gems into a finer one, beside the gems in the bag.
class GemCompositePanel : public HostPanel {
public:
    static inline const std::string ms_Name = "GemComposite";

    static inline const int UI_GEM_COMPOSITE_TARGET_ITEM = NextUIEventId();   ///< Body: the slot's tag.
    static inline const int UI_GEM_COMPOSITE_CONSUME_ITEM = NextUIEventId();  ///< Body: the slot's tag.
    static inline const int UI_GEM_COMPOSITE_GO = NextUIEventId();
    static inline const int UI_GEM_COMPOSITE_EXIT = NextUIEventId();

    GemCompositePanel() : HostPanel(ms_Name, "gui/gem_composite_fence", PANEL_EXCLUSIVE) {}

    void ResetTargetItem();
    void SetTargetItem(const stItemWidgetInfo& slot, StringArg caption);
    void ResetConsumeItem();
    /// There is room for two materials; any other index does nothing.
    void SetConsumeItem(int index, const stItemWidgetInfo& slot, StringArg caption, Rgb3 color);
    void SetConsumeMoney(uint64_t money) { m_Cost.Set(money); }
    /// For the tutorial to point at.
    Widget* GetCompositeButton() const { return Find("bg/fenceroot/composite"); }

    void SetVisible(bool visible) override;

private:
    struct CaptionedSlot {
        ItemIcon icon;
        Text* caption = nullptr;

        void Set(const stItemWidgetInfo& slot, StringArg text);
    };

    void init() override;

    CaptionedSlot m_Target;
    std::array<CaptionedSlot, 2> m_Materials;
    Price m_Cost;
};
