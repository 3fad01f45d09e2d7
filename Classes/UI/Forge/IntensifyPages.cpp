/*
 * Binds the upgrade, groove and inlay pages to their layouts and turns their clicks into
 * notifications. Each InitRoot sets up the shared parts from IntensifyFence first and then the
 * page's own rows, grooves or bag host. The inlay page also borrows the bag page while it is
 * attached.
 */
#include "UI/Forge/IntensifyPages.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

namespace {

// The limits belong to the better colour: 29 is red, 30 is yellow, 59 is still yellow and 60 is
// green.
Rgb3 RateColor(int percent) {
    constexpr int kFairChance = 30;
    constexpr int kGoodChance = 60;
    if (percent < kFairChance) return {255, 0, 0};
    return percent < kGoodChance ? Engine::kYellow : Engine::kGreen;
}

}  // namespace

void IntensifyUpgradeFence::InitRoot() {
    NotifyTagOnClick(InitEquip(), UI_INTENSIFY_UPGRADE_EQUIP_ITEM);
    NotifyTagOnClick(GetUpgradeButton(), UI_INTENSIFY_UPGRADE_UPGRADE);
    // The hint for a piece with no step left differs from page to page, so each hands in its own
    // widget.
    InitCost(UI_INTENSIFY_UPGRADE_CONSUME_ITEM, Find("starfull"));
    for (size_t i = 0; i < m_Attributes.size(); ++i) {
        Widget* row = Find(UtilityHelper::format("attribute%d", i));
        m_Attributes[i] = {row, row->Child<Text>("before"), row->Child<Text>("after")};
    }
}

void IntensifyUpgradeFence::SetSuccessRate(int percent) {
    UIUtility::SetText(Find<Text>("consume/success_rate"), UtilityHelper::format("%d%%", percent), RateColor(percent));
}

void IntensifyUpgradeFence::ResetAttribute() {
    for (const AttributeCompare& compare : m_Attributes) compare.row->SetVisible(false);
}

void IntensifyUpgradeFence::SetAttribute(int row, StringArg before, StringArg after) {
    if (row < 0 || row >= std::ssize(m_Attributes)) return;
    const AttributeCompare& compare = m_Attributes[row];
    // ResetAttribute hides all the rows, and only those set afterwards come back, so a piece with
    // fewer attributes leaves no old ones showing.
    compare.row->SetVisible(true);
    compare.before->SetText(before);
    compare.after->SetText(after);
}

void IntensifyGrooveFence::InitRoot() {
    NotifyTagOnClick(InitEquip(), UI_INTENSIFY_GROOVE_EQUIP_ITEM);
    NotifyTagOnClick(GetOpenButton(), UI_INTENSIFY_GROOVE_OPEN);
    InitCost(UI_INTENSIFY_GROOVE_CONSUME_ITEM, Find("slotfull"));
    m_Grooves.Init(GetRoot(), UI_INTENSIFY_GROOVE_SLOT_ITEM);
}

void IntensifyInlayFence::InitRoot() {
    NotifyOnClick(InitEquip(), UI_INTENSIFY_INLAY_EQUIP_ITEM);
    m_Grooves.Init(GetRoot(), UI_INTENSIFY_INLAY_SLOT_ITEM);
    m_BagHost.Init(Find("dumpbag"));
}

void IntensifyInlayFence::Attach(Node* parent, Point position) {
    Fence::Attach(parent, position);
    m_BagHost.Set(BagFence::Instance());
    // The bag page is shared with GemCompositePanel, so this page claims it anew each time it is
    // attached.
    BagFence::Instance()->attachType = BagFence::AttachType::GemInlay;
}

void IntensifyInlayFence::Dettach() {
    // Undoes Attach in reverse: the bag page leaves its host before this page is detached.
    m_BagHost.Set(nullptr);
    Fence::Dettach();
}
