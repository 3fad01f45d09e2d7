/*
 * Adds the combining window to the path through the bag: while it is open the arrow stands on its
 * combine button, and other panels are left to BagItemGuide.
 */
#include "Proxy/Guide/GemCompositeGuide.h"

#include "UI/Core/UIAdmin.h"
#include "UI/Forge/GemCompositePanel.h"
#include "UI/Item/ItemViewPanel.h"

void GemCompositeGuide::Event_OpenPanel(const std::string& name) {
    if (name != GemCompositePanel::ms_Name) return BagItemGuide::Event_OpenPanel(name);
    if (m_Step < Step::Complete) PointAtCompositeButton();
}

void GemCompositeGuide::Event_ClosePanel(const std::string& name) {
    if (name == GemCompositePanel::ms_Name) {
        if (m_Step < Step::Complete) GuideClickEquipment();
    } else if (name == ItemViewPanel::ms_Name && m_Step >= Step::InWindow) {
        if (UIAdmin::IsVisible<GemCompositePanel>()) PointAtCompositeButton();
    } else {
        BagItemGuide::Event_ClosePanel(name);
    }
}

void GemCompositeGuide::CloseWindows() {
    // The window goes before the tooltip, whose closing is reported to Event_ClosePanel and would
    // set the step back to InWindow if the window were still visible.
    UIAdmin::SetVisible<GemCompositePanel>(false);
    BagItemGuide::CloseWindows();
}

void GemCompositeGuide::PointAtCompositeButton() {
    m_Step = Step::InWindow;
    PointBelow(UIAdmin::FetchPanel<GemCompositePanel>()->GetCompositeButton());
}
