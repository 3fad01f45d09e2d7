/*
 * Fills the decompose window with equipment from the bag and sends the chosen pieces off in one
 * request. The panel's cells and m_Items describe the same list, so they are cleared together, and
 * adding starts from an empty list each time.
 */
#include "Proxy/Item/DecomposeProxy.h"

#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/DecomposePanel.h"

DecomposeProxy::DecomposeProxy() : Proxy("DecomposeProxy") {
    Observe(DecomposePanel::UI_DECOMPOSE_EXIT, &DecomposeProxy::UI_Decompose_Exit);
    Observe(DecomposePanel::UI_DECOMPOSE_ADD, &DecomposeProxy::UI_Decompose_Add);
    Observe(DecomposePanel::UI_DECOMPOSE_DECOMPOSE, &DecomposeProxy::UI_Decompose_Decompose);
}

void DecomposeProxy::ActiveDecomposePanel() {
    UIAdmin::SetVisible<DecomposePanel>(true);
    RefreshDecompose();
}

void DecomposeProxy::RefreshDecompose() {
    if (UIAdmin::IsVisible<DecomposePanel>()) ClearPanelAndProxyData();
}

void DecomposeProxy::UI_Decompose_Exit() {
    UIAdmin::SetVisible<DecomposePanel>(false);
    ClearPanelAndProxyData();
}

void DecomposeProxy::UI_Decompose_Add(const VekMVC::Notification& maxRarity) {
    ClearPanelAndProxyData();
    DecomposePanel* panel = UIAdmin::FetchPanel<DecomposePanel>();
    for (const pb::ItemData* item :
         ItemProxy::Instance()->FilterEquipFromBag(Vek::PtrToInt(maxRarity.getBody()), DecomposePanel::GetMaxCount())) {
        // The size before the push is the cell's index, so cell n always shows the piece at
        // m_Items[n].
        panel->SetItem(static_cast<int>(m_Items.size()), GeneratorItemWidgetInfo(item, RowOf(item)));
        m_Items.push_back(MakeItemLoc(PACKAGE_BAG, item->slot()));
    }
}

void DecomposeProxy::UI_Decompose_Decompose() {
    // Sent before the clearing, which empties the list that the request is made from.
    ItemProxy::Req_DecomposeItems(m_Items);
    ClearPanelAndProxyData();
}

void DecomposeProxy::ClearPanelAndProxyData() {
    UIAdmin::FetchPanel<DecomposePanel>()->ResetItems();
    m_Items.clear();
}
