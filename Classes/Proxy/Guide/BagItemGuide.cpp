#include "Proxy/Guide/BagItemGuide.h"

#include "Engine/Widgets/Button.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Store/ItemTables.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Mission/BriefMissionPanel.h"
#include "UI/Mission/QuickMissionFence.h"
#include "UI/Skill/SkillPanel.h"

void BagItemGuide::Event_GetMission() {
    // A map loaded after a revival, or an item that is not in the bag, leave the arrow nowhere.
    if (m_Step != Step::Created && IsArrowShown()) return;
    if (UIAdmin::IsVisible<BriefMissionPanel>()) return PointAtBriefButton();
    if (m_Step != Step::Created && UIAdmin::IsVisible<BagPanel>()) return GuideClickEquipment();
    PointAtHud();
}

void BagItemGuide::Event_CompleteMission() {
    // Told again, as the tracker is drawn anew, while the brief is open to hand in: the arrow is on its button.
    if (m_Step == Step::HandIn) return;
    m_Step = Step::Complete;
    if (!QuickMissionFence::Shown()) return;
    CloseWindows();
    PointOnToMissionRow();
}

void BagItemGuide::Event_ShowShortCutMainBtn() {
    if (m_Step == Step::OpenMenu) PointAtHud();
}

void BagItemGuide::Event_HideShortCutMainBtn() {
    if (m_Step == Step::OpenBag) PointAtHud();
}

void BagItemGuide::Event_UpdatePackage() {
    if (m_Step == Step::InBag) GuideClickEquipment();
}

void BagItemGuide::Event_OpenPanel(const std::string& name) {
    if (name == SkillPanel::ms_Name) {
        if (m_Step == Step::Complete) PointOnToMissionRow();
    } else if (name == BriefMissionPanel::ms_Name) {
        if (m_Step == Step::Complete) {
            m_Step = Step::HandIn;
            if (!IsMissionComplete()) return;
        }
        PointAtBriefButton();
    } else if (m_Step < Step::Complete) {
        if (name == BagPanel::ms_Name) GuideClickEquipment();
        if (name == ItemViewPanel::ms_Name) PointAtTooltip();
    }
}

void BagItemGuide::Event_ClosePanel(const std::string& name) {
    if (name == SkillPanel::ms_Name) {
        if (m_Step == Step::Complete) PointAtMissionRow();
    } else if (name == BriefMissionPanel::ms_Name) {
        if (m_Step != Step::HandIn) return PointAtHud();
        m_Step = Step::Complete;
        PointAtMissionRow();
    } else if (name == BagPanel::ms_Name && m_Step < Step::Complete) {
        PointAtHud();
    } else if (name == ItemViewPanel::ms_Name && m_Step <= Step::InBag) {
        GuideClickEquipment();
    }
}

void BagItemGuide::CloseWindows() {
    // A tooltip left over the field would take every touch, the tracker's too. The viewed item stays, for a
    // confirmation that one of its buttons may have opened.
    UIAdmin::SetVisible<ItemViewPanel>(false);
    UIAdmin::SetVisible<BagPanel>(false);
}

void BagItemGuide::PointOnToMissionRow() {
    // A book that is studied shows what was learnt, over the tracker.
    if (const SkillPanel* skills = UIAdmin::ShownPanel<SkillPanel>()) return PointBelow(skills->GetExitButton());
    PointAtMissionRow();
}

void BagItemGuide::PointAtHud() {
    const ShortcutPanel* bar = UIAdmin::FetchPanel<ShortcutPanel>();
    if (MainProxy::IsShowMainBtn()) {
        m_Step = Step::OpenBag;
        PointAbove(bar->GetShortMainBtn(ShortcutPanel::BTN_BAG));
    } else {
        m_Step = Step::OpenMenu;
        PointBelow(bar->GetFunSwitch());
    }
}

void BagItemGuide::GuideClickEquipment() {
    const ItemProxy* items = ItemProxy::Instance();
    const pb::ItemData* item = items->GetItem_ByFilter(PACKAGE_BAG, m_ItemTypes);
    if (!item) return HideArrow();

    const FItemContainer& bag = *items->GetPackage(PACKAGE_BAG);
    const int page = item->slot() / bag.pageSize;
    if (page == bag.page) {
        PointAbove(BagFence::Instance()->GetBagSlot(item->slot() % bag.pageSize));
    } else {
        PointBelow(BagFence::Instance()->GetBagPageBtn(page));
    }
    m_Step = Step::InBag;
}

void BagItemGuide::PointAtTooltip() const {
    const Store::ItemInfo* row = ItemProxy::Instance()->GetViewItemTable();
    if (!row || !m_ItemTypes.contains(row->type)) return;
    PointBelow(UIAdmin::FetchPanel<ItemViewPanel>()->GetFunction(TooltipButton(row->type)));
}
