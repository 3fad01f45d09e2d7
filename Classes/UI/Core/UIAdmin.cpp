/*
 * Keeps the panels in a map by name and shows, hides and announces them through one singleton. The
 * header's templates create a panel through Register, look it up through Find and change its
 * visibility through Present, which also sends the notifications. Updates and map events go to
 * every registered panel, hidden ones too. The guide arrow is kept apart from the panels and moves
 * from widget to widget.
 */
#include "UI/Core/UIAdmin.h"

#include <cmath>
#include <utility>

#include "Engine/Widgets/ImageView.h"
#include "VekMVC/Notify.h"

namespace {

constexpr int kArrowZ = 10000;
constexpr float kArrowDistance = 0.7f;  // Of the arrow's height.
constexpr double kArrowBob = 20;
constexpr double kArrowBobRate = 7;  // Radians a second.

}  // namespace

UIAdmin::UIAdmin() : m_HostLayer(Make<Layer>()), m_GuideArrow(Make<ImageView>("UI/control/l_080.png")) {
    m_GuideArrow->SetName("guidearrow");
    // It shows over the window that holds its target, wherever the lists in between cut off.
    m_GuideArrow->SetLifted(true);
}

UIAdmin::~UIAdmin() = default;

Layer* UIAdmin::GetHostLayer() {
    return Instance()->m_HostLayer.Get();
}

IBasePanel* UIAdmin::Find(const std::string& name) const {
    const auto found = m_Panels.find(name);
    return found != m_Panels.end() ? found->second.Get() : nullptr;
}

// The panel enters the map only after its init, so a lookup of its own name from inside init finds
// nothing.
void UIAdmin::Register(const Ref<IBasePanel>& panel) {
    panel->init();
    panel->SetVisible(false);
    m_Panels[*panel->GetName()] = panel;
}

void UIAdmin::Present(IBasePanel& panel, bool visible) {
    if (visible && panel.GetType() == PANEL_EXCLUSIVE) {
        if (m_Exclusive && m_Exclusive != &panel) {
            // When B opens while A is recorded, A is hidden and PANEL_CLOSE goes out with A's name
            // before PANEL_OPEN goes out with B's.
            m_Exclusive->SetVisible(false);
            Notify(PANEL_CLOSE, m_Exclusive->GetName());
        }
        m_Exclusive = &panel;
    }
    if (visible && !panel.Parent()) m_HostLayer->AddChild(&panel);
    panel.SetVisible(visible);
    Notify(visible ? PANEL_OPEN : PANEL_CLOSE, panel.GetName());
}

std::vector<Ref<IBasePanel>> UIAdmin::AllPanels() {
    std::vector<Ref<IBasePanel>> panels;
    panels.reserve(Instance()->m_Panels.size());
    for (const auto& [name, panel] : Instance()->m_Panels) panels.push_back(panel);
    return panels;
}

void UIAdmin::SetWidgetGuideTagVisible(Widget* widget, bool visible, bool above) {
    UIAdmin& self = *Instance();
    ImageView& arrow = *self.m_GuideArrow;
    arrow.SetVisible(visible);
    // Detached before the null test, so that a null widget leaves the arrow without a parent.
    arrow.RemoveFromParent();
    if (!widget) return;

    widget->AddChild(&arrow, kArrowZ);
    self.m_GuideArrowY = std::trunc((above ? kArrowDistance : -kArrowDistance) * arrow.ContentSize().height);
    arrow.SetPosition({0, self.m_GuideArrowY});
    arrow.SetFlippedY(above);
}

bool UIAdmin::IsGuideTagShown() {
    return Instance()->m_GuideArrow->IsShown();
}

void UIAdmin::Update(double gameTime) {
    UIAdmin& self = *Instance();
    if (ImageView& arrow = *self.m_GuideArrow; arrow.IsVisible()) {
        // The cosine is first brought into 0 to 1, so the arrow swings between m_GuideArrowY and
        // 20 above it.
        const double bob = (std::cos(kArrowBobRate * gameTime) + 1) / 2 * kArrowBob;
        arrow.SetPosition({arrow.Position().x, self.m_GuideArrowY + bob});
    }
    for (const auto& panel : AllPanels()) panel->Update(gameTime);
}

void UIAdmin::onChangeMap() {
    for (const auto& panel : AllPanels()) panel->onChangeMap();
}

void UIAdmin::onEnterMap() {
    for (const auto& panel : AllPanels()) panel->onEnterMap();
}

void UIAdmin::onLogout() {
    if (IBasePanel* panel = Instance()->m_Exclusive) panel->SetVisible(false);
}

void UIAdmin::SetAllPanelVisible(bool visible) {
    for (const auto& panel : AllPanels()) panel->SetVisible(visible);
}

void UIAdmin::PurgeAllPanel() {
    // This is a plain pointer to a panel that the map keeps, so it must not outlast the clear
    // below.
    Instance()->m_Exclusive = nullptr;
    // Hidden first, so that each lets go of the fences and figures that it only borrows.
    SetAllPanelVisible(false);
    Instance()->m_Panels.clear();
}
