/*
 * Fills the first charge window from the award table and answers its buttons. A click on the main
 * panel shows the window and then lays out the awards. The window's own events hide it, say that
 * charging is not open yet, or show an item. No state is kept between calls.
 */
#include "Proxy/Character/ChargeProxy.h"

#include "Proxy/CommonText.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/RewardTables.h"
#include "UI/Character/FirstChargePanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"

ChargeProxy::ChargeProxy() : Proxy("ChargeProxy") {
    Observe(MainPanel::UI_MAIN_CLICK_FIRSTCHARGE, &ChargeProxy::UI_Main_FristCharge);
    Observe(FirstChargePanel::UI_FIRSTCHARGE_EXIT, &ChargeProxy::UI_FristCharge_Exit);
    Observe(FirstChargePanel::UI_FIRSTCHARGE_CHARGE, &ChargeProxy::UI_FristCharge_Charge);
    Observe(FirstChargePanel::UI_FIRSTCHARGE_CLICK_ITEM, &ChargeProxy::UI_FristCharge_ClickAward);
}

void ChargeProxy::RefreshFirstCharge() const {
    FirstChargePanel* panel = UIAdmin::ShownPanel<FirstChargePanel>();
    if (!panel) return;
    panel->ResetAwards();
    // The index moves on only when the item is found, so an unknown item leaves no gap.
    for (int index = 0; const Store::FirstChargeAwardInfo& award : FirstChargeAwardReader::All()) {
        if (const Store::ItemInfo* item = ItemReader::Find(award.itemId)) {
            panel->SetAward(index++, item->name, GeneratorCommonItemWidgetInfo(item), "");
        }
    }
}

void ChargeProxy::UI_Main_FristCharge() {
    UIAdmin::SetVisible<FirstChargePanel>(true);
    // Comes after the showing, since the refresh returns at once without a shown panel.
    RefreshFirstCharge();
}

void ChargeProxy::UI_FristCharge_Exit() {
    UIAdmin::SetVisible<FirstChargePanel>(false);
}

void ChargeProxy::UI_FristCharge_Charge() {
    Say(CommonText::NotOpenYet);
}

void ChargeProxy::UI_FristCharge_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}
