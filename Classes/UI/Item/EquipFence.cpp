/*
 * Builds the equipment page from as many slots as its layout holds, and moves the preview figure
 * into it whenever a window attaches it.
 */
#include "UI/Item/EquipFence.h"

#include "Scene/Unit/Character.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/PanelKit.h"

void EquipFence::InitRoot() {
    // The slot count comes from the layout and stops at the first gap: with e0, e1 and e3 there
    // are two slots.
    while (Widget* place = GetRoot()->FindChild(UtilityHelper::format("e%d", m_Slots.size()))) {
        Slot& slot = m_Slots.emplace_back(Slot{{}, place->Child("caption")});
        NotifyTagOnClick(slot.icon.CreateItem(place), UI_EQUIP_CLICK_ITEM);
    }
    m_Pages.Init(UI_EQUIP_CLICK_PAGE, GetRoot());
    m_Ability = Find<Text>("ability");
    m_ViewChar = Find("viewchar");
}

void EquipFence::Attach(Node* parent, Point position) {
    Fence::Attach(parent, position);
    if (const Character* figure = UnitAdmin::Instance()->GetViewUnit()) {
        m_ViewChar->AddChild(figure->GetHost())->SetPosition({});
    }
}

void EquipFence::SetEquips(int slot, const stItemWidgetInfo& info) {
    // Slots out of range are ignored, so a caller may pass more than the layout has.
    if (!GetEquipPic(slot)) return;
    m_Slots[slot].icon.SetItem(info);
    // The caption shows only while the item has no icon.
    m_Slots[slot].caption->SetVisible(info.iconImage.empty());
}

void EquipFence::SetAbility(StringArg text) {
    m_Ability->SetText(text);
}

void EquipFence::SelectPage(EquipType page) {
    m_Page = page;
    m_Pages.SelectPage(static_cast<int>(page));
}

Widget* EquipFence::GetEquipPic(int slot) const {
    return slot >= 0 && slot < std::ssize(m_Slots) ? m_Slots[slot].icon.GetSlot() : nullptr;
}
