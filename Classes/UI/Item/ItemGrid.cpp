/*
 * Lays copies of a model slot out in rows of six.
 */
#include "UI/Item/ItemGrid.h"

#include "UI/Core/PanelKit.h"

namespace {
constexpr int kColumns = 6;
}

void ItemGrid::Init(Widget* model, int count, Size gap, int notification) {
    auto* parent = static_cast<Widget*>(model->Parent());
    const Point step{model->ContentSize().width + gap.width, -model->ContentSize().height - gap.height};
    for (int cell = 0; cell < count; ++cell) {
        // Rows go down, so the y step is negative. With a 50 x 50 model and a 12 x 22 gap, cell 8
        // is column 2 of row 1, at offset {124, -72}.
        const Point offset{cell % kColumns * step.x, cell / kColumns * step.y};
        Widget* slot = m_Icons.emplace_back().CreateItem(parent, model->Position() + offset);
        slot->SetName(UtilityHelper::format("slot%d", cell));
        NotifyTagOnClick(slot, notification);
    }
    // Removed last, because the loop still reads its position.
    model->RemoveFromParent();
}

void ItemGrid::Set(int cell, const stItemWidgetInfo& info) {
    if (Slot(cell)) m_Icons[cell].SetItem(info);
}

Widget* ItemGrid::Slot(int cell) const {
    return cell >= 0 && cell < std::ssize(m_Icons) ? m_Icons[cell].GetSlot() : nullptr;
}

void ItemGrid::Reset() {
    for (ItemIcon& icon : m_Icons) icon.ResetItem();
}
