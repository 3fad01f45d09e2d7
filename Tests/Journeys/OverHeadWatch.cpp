#include "Tests/Journeys/OverHeadWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/PictureWidget.h"
#include "Engine/Widgets/Text.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/FloatPool.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "Tests/Support/WidgetPath.h"

namespace {

/// What the HUD draws over the field: its pictures and texts, as far as they are not clipped.
std::vector<std::pair<std::string, Rect>> HudDrawings() {
    std::vector<std::pair<std::string, Rect>> drawings;
    for (const WidgetPath::Entry& entry : WidgetPath::ListDrawn()) {
        const bool hud = entry.path.starts_with("Main/") || entry.path.starts_with("QuickView/") ||
                         entry.path.starts_with("Shortcut/");
        const auto* picture = dynamic_cast<const Engine::PictureWidget*>(entry.widget);
        const auto* text = dynamic_cast<const Engine::Text*>(entry.widget);
        const bool draws = (picture && !picture->ImageName().empty()) || (text && !text->GetText().empty());
        if (hud && draws)
            drawings.emplace_back(entry.path,
                                  entry.widget->SceneBox().Intersection(WidgetPath::ClipRectOf(*entry.widget)));
    }
    return drawings;
}

}  // namespace

void OverHeadWatch::Look() {
    const std::vector<const IUnit*> units = UnitsShown();
    const std::string when = fmt::format("at {:.1f} s", GameClock::Now());
    FindClashes(units, when);
    FindMisplaced(units, when);
    for (const Text& text : TextsOverHeads({})) m_Figures.insert(text.what);
}

std::vector<const IUnit*> OverHeadWatch::UnitsShown() const {
    std::vector<const IUnit*> units;
    for (const UnitKEY& key : m_Keys) {
        const IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
        if (unit && unit->GetHost()->IsVisible()) units.push_back(unit);
    }
    return units;
}

std::vector<OverHeadWatch::Text> OverHeadWatch::TextsOverHeads(const std::vector<const IUnit*>& units) {
    std::vector<Text> texts;
    for (const IUnit* unit : units) {
        for (const auto& child : unit->GetHost()->Children()) {
            if (dynamic_cast<const Engine::Label*>(child.Get()) && child->IsVisible() && child->Opacity() > 0)
                texts.push_back({"the name of " + unit->GetInfo().name, child->SceneBox(), unit});
        }
    }
    for (const auto& child : MapData::Instance()->GetOrderParent()->Children()) {
        const bool figure = child->Z() == FloatPool<Sprite>::kZ && child->IsVisible() && child->Opacity() > 0;
        if (!figure || child->SceneBox().IsEmpty()) continue;
        // A number's outline reaches beyond its advance.
        if (const auto* number = dynamic_cast<const Engine::BitmapLabel*>(child.Get()))
            texts.push_back({"the number " + number->GetText(), child->ToScene().Apply(number->Painted())});
        else
            texts.push_back({"a tag", child->SceneBox()});
    }
    return texts;
}

Rect OverHeadWatch::PictureOf(const IUnit& unit) {
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const auto& child : unit.GetHost()->Children()) {
        const auto* part = dynamic_cast<const PartSprite*>(child.Get());
        if (!part || part->PictureRect().IsEmpty()) continue;
        const Rect box = part->ToScene().Apply(part->PictureRect());
        left = std::min(left, box.MinX());
        bottom = std::min(bottom, box.MinY());
        right = std::max(right, box.MaxX());
        top = std::max(top, box.MaxY());
    }
    return left < right ? Rect{left, bottom, right - left, top - bottom} : Rect{};
}

Rect OverHeadWatch::FaceOf(const IUnit& unit) {
    const Rect picture = PictureOf(unit);
    const float depth = picture.size.height * 0.4f, margin = picture.size.width * 0.2f;
    return {picture.MinX() + margin, picture.MaxY() - depth, picture.size.width - 2 * margin, depth};
}

void OverHeadWatch::FindClashes(const std::vector<const IUnit*>& units, const std::string& when) {
    const auto clash = [&](const std::string& a, const std::string& b) {
        m_Clashes.insert(fmt::format("{}: {} on {}", when, a, b));
    };
    const std::vector<Text> texts = TextsOverHeads(units);
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // Touching, they read as one.
            if (texts[i].box.Intersects(texts[j].box)) clash(texts[i].what, texts[j].what);
        }
        for (const IUnit* unit : units) {
            if (unit != texts[i].owner && !texts[i].box.Intersection(FaceOf(*unit)).IsEmpty())
                clash(texts[i].what, "the face of " + unit->GetInfo().name);
        }
    }
}

void OverHeadWatch::FindMisplaced(const std::vector<const IUnit*>& units, const std::string& when) {
    const auto fault = [&](const std::string& what) { m_Misplaced.insert(fmt::format("{}: {}", when, what)); };
    const std::vector<std::pair<std::string, Rect>> hud = HudDrawings();
    const IUnit* hero = UnitAdmin::Instance()->FetchUnit(m_Keys.front());
    const IUnit* target = UnitAdmin::Instance()->GetSelectUnit();
    for (const IUnit* unit : units) {
        const std::string& who = unit->GetInfo().name;
        const std::vector<Text> texts = TextsOverHeads({unit});
        const auto own = std::ranges::find(texts, unit, &Text::owner);
        if (own == texts.end()) {
            if (unit == hero) fault("the hero's name is not drawn");
            if (unit == target) fault("the target's name is not drawn");
            continue;
        }
        const Rect name = own->box, picture = PictureOf(*unit);
        if (name.MinY() < picture.MaxY()) fault(who + " has its name on its own head");
        // Its own height over the head at its rest, its own height again to clear another's name (twice for the
        // hero's and the target's, which are always drawn), and a height to spare.
        const float heights = unit == hero || unit == target ? 5 : 3;
        if (name.MinY() > picture.MaxY() + heights * name.size.height)
            fault(fmt::format("the name of {} floats {:.0f} over its head", who, name.MinY() - picture.MaxY()));
        if (name.Center().x < picture.MinX() || name.Center().x > picture.MaxX())
            fault(who + " has its name beside it");
        for (const auto& [path, box] : hud) {
            if (!name.Intersection(box).IsEmpty()) fault("the name of " + who + " is under " + path);
        }
    }
}
