#pragma once

#include <vector>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/TextButtonPage.h"
#include "UI/Widgets/ItemIcon.h"
#include "VekMVC/NotificationId.h"

/// What a character wears, in slots around its figure: 400 x 450.
class EquipFence : public Fence<EquipFence> {
public:
    /// The values are the numbers of the packages shown.
    enum class EquipType { Equipment, Avatar };
    enum class Mode { Own, Viewing };

    static inline const int UI_EQUIP_CLICK_ITEM = NextUIEventId();  ///< Body: the slot's tag.
    static inline const int UI_EQUIP_CLICK_PAGE = NextUIEventId();  ///< Body: the `EquipType`.

    EquipFence() : Fence("gui/equip_fence") {}

    /// Also takes the preview figure, if there is one, from wherever it stands.
    void Attach(Node* parent, Point position) override;

    void SetEquips(int slot, const stItemWidgetInfo& info);
    void SetAbility(StringArg text);
    void SelectPage(EquipType page);
    EquipType GetPage() const { return m_Page; }
    /// For the tutorial to point at; null when out of range.
    Widget* GetEquipPic(int slot) const;

    /// Whose items are shown.
    Mode mode = Mode::Own;

private:
    struct Slot {
        ItemIcon icon;
        Widget* caption;  ///< Says what belongs in the slot while it is empty.
    };

    void InitRoot() override;

    std::vector<Slot> m_Slots;
    TextButtonPage m_Pages;
    EquipType m_Page = EquipType::Equipment;
    Widget* m_ViewChar = nullptr;
    Text* m_Ability = nullptr;
};
