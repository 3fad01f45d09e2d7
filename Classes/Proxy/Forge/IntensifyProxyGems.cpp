/*
 * Runs the gem combining window. A gem chosen in the bag is remembered by its place and its item
 * id, and RefreshComposite fills the window with the recipe's materials, its product and its
 * price. Refresh, clicks and the request all start from GetRecipe, which finds nothing once the
 * remembered place no longer holds that gem. The request goes out only when the materials suffice,
 * and its response redraws the window whatever the result.
 */
#include <algorithm>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Forge/IntensifyProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Forge/GemCompositePanel.h"
#include "UI/Item/BagPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

void IntensifyProxy::Active_GemComposite(const pb::ItemLoc& loc) {
    const pb::ItemData* gem = ItemProxy::Instance()->GetItem(loc.pkg(), loc.slot());
    if (!gem) return;
    m_GemLoc = loc;
    m_GemItemId = gem->item_id();
    // The next gem can be chosen from within the window, which must still lead back to the bag.
    if (!UIAdmin::IsVisible<GemCompositePanel>()) {
        m_OpenedFromBag = UIAdmin::IsVisible<BagPanel>();
        // The gems are listed from the first page on, whichever page they lie on.
        ItemProxy::Instance()->SetPackagePage(PACKAGE_BAG, 0);
        UIAdmin::SetVisible<GemCompositePanel>(true);
    }
    RefreshComposite();
}

void IntensifyProxy::UI_GemComposite_Click_Exit() {
    UIAdmin::SetVisible<GemCompositePanel>(false);
    ReturnToBag();
}

const pb::ItemData* IntensifyProxy::GetGem() const {
    const pb::ItemData* gem = ItemProxy::Instance()->GetItem(m_GemLoc.pkg(), m_GemLoc.slot());
    // The slot may have been emptied or filled with something else since the gem was chosen, so
    // the place counts only while the id still matches.
    return gem && gem->item_id() == m_GemItemId ? gem : nullptr;
}

const Store::GemCompositeInfo* IntensifyProxy::GetRecipe() const {
    const pb::ItemData* gem = GetGem();
    return gem ? GemCompositeReader::Find(gem->item_id()) : nullptr;
}

void IntensifyProxy::RefreshComposite() {
    GemCompositePanel* panel = UIAdmin::ShownPanel<GemCompositePanel>();
    if (!panel) return;
    // Emptied before any return below, so that a gem without a recipe leaves nothing of the
    // previous one on show.
    panel->ResetTargetItem();
    panel->ResetConsumeItem();
    panel->SetConsumeMoney(0);
    ItemProxy::Instance()->RefreshBag_AttachType();
    CharInfoProxy::Instance()->RefreshBagMoney();

    const Store::GemCompositeInfo* recipe = GetRecipe();
    if (!recipe) return m_GemItemId.reset();
    for (int i = 0; i < std::ssize(recipe->consume); ++i) {
        const Store::ItemCount& material = recipe->consume[i];
        const Store::ItemInfo* row = ItemReader::Find(material.itemId);
        if (!row) continue;
        // For the chosen gem's own kind the slot shows the very stack the player picked, which
        // need not be the one that a search by id finds.
        const pb::ItemData* owned =
            row->id == m_GemItemId ? GetGem() : ItemProxy::Instance()->GetItem_ByItemId(PACKAGE_BAG, row->id);
        stItemWidgetInfo slot = GeneratorItemWidgetInfo(owned, row);
        // The number needed takes the place of the stack's own.
        slot.text1 = std::to_string(material.count);
        slot.count = 1;
        slot.tag = i;
        // With 3 in the bag and 5 needed, the text after the name reads 3/5.
        panel->SetConsumeItem(i, slot, format("%s %d/%d", row->name, CountInBag(row->id), material.count),
                              ColorOfCount(material));
    }
    if (const Store::ItemInfo* target = ItemReader::Find(recipe->targetId)) {
        panel->SetTargetItem(GeneratorCommonItemWidgetInfo(target),
                             format("%s%s%d", target->name, TextById(CommonText::Times), 1));
    }
    panel->SetConsumeMoney(recipe->money);
}

void IntensifyProxy::UI_GemComposite_Click_Consume(const Notification& index) {
    const int i = Vek::PtrToInt(index.getBody());
    const Store::GemCompositeInfo* recipe = GetRecipe();
    if (!recipe || i < 0 || i >= std::ssize(recipe->consume)) return;
    // GetGem cannot be null here, as GetRecipe has just found its recipe through it.
    i == 0 ? ItemProxy::ShowItemView(*GetGem()) : ItemProxy::ShowItemView(recipe->consume[i].itemId);
}

void IntensifyProxy::UI_GemComposite_Go() {
    const Store::GemCompositeInfo* recipe = GetRecipe();
    // Checked again at the press, since the bag may have changed after the last refresh.
    if (!recipe || !std::ranges::all_of(recipe->consume, HasMaterial)) return;
    Req_UpgradeJewel(m_GemLoc);
}

void IntensifyProxy::Req_UpgradeJewel(const pb::ItemLoc& loc) {
    pb::RequestUpgradeJewel request;
    *request.mutable_loc() = loc;
    SendCmd(request);
}

void IntensifyProxy::handleResponseUpgradeJewel(const pb::ResponseUpgradeJewel& response) {
    if (response.result() == 0) Say(ForgeText::Combined);
    RefreshComposite();
}
