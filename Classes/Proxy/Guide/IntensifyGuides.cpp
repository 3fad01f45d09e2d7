/*
 * Leads a piece of equipment to one page of the forge and to the button to press there. The shared
 * guide handles the path and the steps, while the two final classes supply only the page and its
 * button.
 */
#include "Proxy/Guide/IntensifyGuides.h"

#include "Engine/Widgets/Button.h"
#include "Proxy/Item/ItemProxy.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Forge/IntensifyPages.h"
#include "UI/Forge/IntensifyPanel.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/EquipFence.h"

void IntensifyGuide::Event_OpenPanel(const std::string& name) {
    if (name != IntensifyPanel::ms_Name) return BagItemGuide::Event_OpenPanel(name);
    if (m_Step >= Step::Complete) return;
    m_Step = Step::InWindow;
    // The forge opens at its first page.
    Event_IntensifyPageChange(IntensifyPanel::PAGE_UPGRADE);
}

void IntensifyGuide::Event_ClosePanel(const std::string& name) {
    // By then the forge has taken over, and the shared handling would send the arrow back to the
    // menu.
    if (name == BagPanel::ms_Name && m_Step > Step::InBag) return;
    if (name != IntensifyPanel::ms_Name) return BagItemGuide::Event_ClosePanel(name);
    if (m_Step >= Step::Complete) return;
    m_Step = Step::InWindow;
    PointAtMissionRow();
}

void IntensifyGuide::Event_IntensifyPageChange(int page) {
    if (m_Step != Step::InWindow) return;
    // On the right page the arrow marks the button itself, on any other the tab that leads there.
    if (page == Page()) return PointBelow(ActionButton());
    PointAbove(UIAdmin::FetchPanel<IntensifyPanel>()->GetPageButton(Page()));
}

void IntensifyGuide::CloseWindows() {
    // The step is already Complete when this runs, so the reports of these closings move no arrow.
    BagItemGuide::CloseWindows();
    UIAdmin::SetVisible<IntensifyPanel>(false);
}

void IntensifyGuide::GuideClickEquipment() {
    // What is worn comes first. Only when nothing worn fits is the bag searched.
    const pb::ItemData* worn = ItemProxy::Instance()->GetItem_ByFilter(PACKAGE_EQUIP, m_ItemTypes);
    if (!worn) return BagItemGuide::GuideClickEquipment();
    PointAbove(EquipFence::Instance()->GetEquipPic(worn->slot()));
    m_Step = Step::InBag;
}

int IntensifyUpgradeEquipGuide::Page() const {
    return IntensifyPanel::PAGE_UPGRADE;
}

Widget* IntensifyUpgradeEquipGuide::ActionButton() const {
    return IntensifyUpgradeFence::Instance()->GetUpgradeButton();
}

int IntensifyAddGrooveGuide::Page() const {
    return IntensifyPanel::PAGE_GROOVE;
}

Widget* IntensifyAddGrooveGuide::ActionButton() const {
    return IntensifyGrooveFence::Instance()->GetOpenButton();
}
