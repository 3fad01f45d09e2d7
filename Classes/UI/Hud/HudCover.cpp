#include "UI/Hud/HudCover.h"

#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/BitmapTextWidget.h"
#include "Engine/Widgets/PictureWidget.h"
#include "Engine/Widgets/Text.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/QuickViewPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Hud/TopPanel.h"

namespace {

/// Containers and areas draw nothing of their own.
bool Draws(const Node& node) {
    if (const auto* picture = dynamic_cast<const Engine::PictureWidget*>(&node)) return !picture->ImageName().empty();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return !text->GetText().empty();
    return dynamic_cast<const Engine::BitmapTextWidget*>(&node) || dynamic_cast<const Sprite*>(&node);
}

/// `aboveToScene` is the parent's ToScene, handed down so that no node's is worked out twice.
Rect DrawnBox(const Node& node, const Transform& aboveToScene) {
    if (!node.IsVisible() || !node.IsEnabled() || node.Opacity() == 0) return {};
    const Transform toScene = aboveToScene * node.ToParent();
    const Rect sceneBox = toScene.Apply(node.ContentRect());
    Rect box = Draws(node) ? sceneBox : Rect{};
    for (const auto& child : node.Children()) box = box.Union(DrawnBox(*child, toScene));
    return node.IsClipping() ? box.Intersection(sceneBox) : box;
}

}  // namespace

std::vector<Rect> HudCover::Boxes() {
    std::vector<Rect> boxes;
    for (const Node* panel :
         std::initializer_list<const Node*>{UIAdmin::ShownPanel<MainPanel>(), UIAdmin::ShownPanel<QuickViewPanel>(),
                                            UIAdmin::ShownPanel<ShortcutPanel>()}) {
        if (!panel) continue;
        // The panel holds the root of its layout, which is as large as the screen and holds the parts.
        for (const auto& root : panel->Children()) {
            if (!root->IsVisible() || !root->IsEnabled()) continue;
            const Transform rootToScene = root->ToScene();
            for (const auto& part : root->Children()) {
                const Rect box = DrawnBox(*part, rootToScene);
                if (!box.IsEmpty()) boxes.push_back(box);
            }
        }
    }
    // Of what floats over every window, the rolling notice and the toasts stay for long over the field.
    if (const TopPanel* top = UIAdmin::ShownPanel<TopPanel>()) {
        std::vector<const Widget*> over = top->GetToasts();
        over.push_back(&top->GetBroadcastStrip());
        for (const Widget* widget : over) {
            const Rect box = widget->Parent() ? DrawnBox(*widget, widget->Parent()->ToScene()) : Rect{};
            if (!box.IsEmpty()) boxes.push_back(box);
        }
    }
    return boxes;
}
