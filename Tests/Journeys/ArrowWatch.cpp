#include "Tests/Journeys/ArrowWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Scene/Director.h"
#include "Engine/Widgets/ImageView.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/LoadingPanel.h"

namespace {

/// The missions that have a guide, and the level above which only a completed one is guided.
constexpr int kGuidedMissions[] = {1, 2, 3, 4, 5, 7, 20, 111, 1111, 1118};
constexpr int kLastTutorialLevel = 14;
/// The monsters that the tutorial leads to. While the player has chosen another, the guide lets the arrow go.
constexpr int kGuidedMonsters[] = {1001, 1002, 1003};
/// A window, or what is in it, slides or grows no deeper than this below its panel.
constexpr int kMovingDepth = 3;
/// How far inside its tip a finger would land on the arrow. Design units.
constexpr float kFingerInset = 2;

/// Holds something that a touch can reach.
bool IsTouchable(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && widget->IsTouchable()) return true;
    return std::ranges::any_of(node.Children(), [](const auto& child) { return IsTouchable(*child); });
}

/// The words and pictures that come and go over the HUD after every kill do not count: nothing there takes a touch.
bool IsMoving(const Node& node, int depth) {
    if (node.HasActions() && IsTouchable(node)) return true;
    if (depth == 0) return false;
    return std::ranges::any_of(node.Children(),
                               [&](const auto& child) { return child->IsVisible() && IsMoving(*child, depth - 1); });
}

bool IsAnyWindowMoving() {
    return std::ranges::any_of(UIAdmin::GetHostLayer()->Children(),
                               [](const auto& panel) { return panel->IsVisible() && IsMoving(*panel, kMovingDepth); });
}

bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

std::string PathOf(const Node* node) {
    for (const WidgetPath::Entry& entry : WidgetPath::ListDrawn()) {
        if (entry.widget == node) return entry.path;
    }
    return "the world";
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.MinX() >= outer.MinX() && inner.MaxX() <= outer.MaxX() && inner.MinY() >= outer.MinY() &&
           inner.MaxY() <= outer.MaxY();
}

}  // namespace

void ArrowWatch::Look() {
    const double now = GameClock::Now();
    const std::string fault = IsGuiding() ? WhyNotFollowed() : "";
    if (fault.empty()) {
        m_Since = now;
        m_Told = false;
        return;
    }
    if (!m_Told && now - m_Since > kPatience) {
        m_Faults.insert(fmt::format("at {:.1f} s: {}", now, fault));
        m_Told = true;
    }
}

const ImageView* ArrowWatch::Arrow() {
    for (const WidgetPath::Entry& entry : WidgetPath::ListDrawn()) {
        if (entry.widget->Name() == "guidearrow") return dynamic_cast<const ImageView*>(entry.widget);
    }
    return nullptr;
}

const Engine::Image& ArrowWatch::Picture() {
    static const Engine::Image picture = *Engine::LoadImage("UI/control/l_080.png");
    return picture;
}

Rect ArrowWatch::PaintedPart() {
    const Engine::Image& picture = Picture();
    int left = picture.width, right = 0, top = picture.height, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    return {left, top, right - left, bottom - top};
}

Rect ArrowWatch::PaintedBox(const ImageView& arrow) {
    static const Rect painted = PaintedPart();
    const Rect content = arrow.ContentRect();
    // The picture's rows count from the top, the node's y from the bottom.
    const float bottom = arrow.IsFlippedY() ? painted.MinY() : content.size.height - painted.MaxY();
    return arrow.ToScene().Apply(
        Rect{content.MinX() + painted.MinX(), content.MinY() + bottom, painted.size.width, painted.size.height});
}

bool ArrowWatch::IsGuiding() {
    if (!MainProxy::Instance()->IsInGame() || !LeadController::Instance()->GetLeadChar()) return false;
    // The dialog of the fallen chooses by itself when left alone.
    if (SceneProxy::Instance()->IsLeadDead()) return false;
    if (UIAdmin::IsVisible<LoadingPanel>() || IsAnyWindowMoving()) return false;
    const IUnit* chosen = UnitAdmin::Instance()->GetSelectUnit();
    if (chosen && chosen->GetMainType() == UNIT_TYPE_MONSTER &&
        std::ranges::find(kGuidedMonsters, chosen->GetInfo().modelId) == std::end(kGuidedMonsters)) {
        return false;
    }
    const int level = CharInfoProxy::Instance()->charBase.level();
    const MissionProxy& missions = *MissionProxy::Instance();
    return std::ranges::any_of(kGuidedMissions, [&](int id) {
        return missions.FindActiveMission(id) && (level <= kLastTutorialLevel || missions.IsMissionComplete(id));
    });
}

std::string ArrowWatch::WhyNotFollowed() {
    const ImageView* arrow = Arrow();
    if (!arrow) return "no arrow";
    const Node& target = *arrow->Parent();
    const std::string path = PathOf(&target);

    const Rect box = PaintedBox(*arrow);
    if (!Holds(WidgetPath::ClipRectOf(*arrow), box)) return "the arrow on " + path + " is cut off";
    // Flipped, it hangs above its target and points down.
    const Point tip{box.Center().x, arrow->IsFlippedY() ? box.MinY() + kFingerInset : box.MaxY() - kFingerInset};
    const Node* hit = Engine::Director::Instance().HitTest(tip);
    if (IsWithin(hit, target)) return "";
    return fmt::format("the arrow on {} points at {}", path, PathOf(hit));
}
