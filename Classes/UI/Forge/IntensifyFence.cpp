/*
 * Holds what the forge pages share: the piece's slot, the block with the cost of the next step,
 * and the row of grooves. A page calls InitEquip, InitCost or GrooveIcons::Init once while it
 * builds its root, and the setters rely on the widgets stored then.
 */
#include "UI/Forge/IntensifyFence.h"

#include <cmath>

#include "Store/UpgradeTables.h"
#include "UI/Core/PanelKit.h"

void IntensifyFence::SetEquip(const stItemWidgetInfo& slot, StringArg star, StringArg name) {
    m_Equip.SetItem(slot);
    Find<Text>("star")->SetText(star);
    Find<Text>("equip_name")->SetText(name);
}

void IntensifyCostFence::InitCost(int materialNotification, Widget* fullHint) {
    m_Consume = Find("consume");
    m_FullHint = fullHint;
    NotifyTagOnClick(m_Material.CreateItem(m_Consume), materialNotification);
    // Sits inside "consume", so ResetConsume hides it along with the material.
    m_Cost.Create(m_Consume->Child("consume_moneybk"));
    m_Purse.Create(Find("char_moneybk"));
}

void IntensifyCostFence::ResetConsume() {
    m_Consume->SetVisible(false);
    m_FullHint->SetVisible(false);
}

// Leaves the full hint as it is, so ResetConsume has to come first when the hint may be showing.
void IntensifyCostFence::SetConsume(const stItemWidgetInfo& slot, StringArg count, Rgb3 countColor, StringArg name) {
    m_Consume->SetVisible(true);
    m_Material.SetItem(slot);
    UIUtility::SetText(m_Consume->Child<Text>("count"), count, countColor);
    m_Consume->Child<Text>("consume_name")->SetText(name);
}

void GrooveIcons::Init(Widget* page, int notification) {
    const size_t count = EquipGrooveReader::All().size();
    const float width = page->Child("slotbk")->ContentSize().width;
    const Point first = page->Child("slot")->Position();
    for (size_t i = 0; i < count; ++i) {
        // The pitch is cut to a whole number: a width of 500 over 6 grooves gives 83, so the slots
        // start at 0, 83, 166 and so on.
        Widget* slot = m_Icons.emplace_back().CreateItem(page, first + Point{i * std::trunc(width / count), 0});
        slot->SetName(UtilityHelper::format("groove%d", i));
        NotifyTagOnClick(slot, notification);
    }
}

void GrooveIcons::Set(int index, const stItemWidgetInfo& slot) {
    if (index >= 0 && index < std::ssize(m_Icons)) m_Icons[index].SetItem(slot);
}
