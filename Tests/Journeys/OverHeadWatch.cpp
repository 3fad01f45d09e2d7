#include "Tests/Journeys/OverHeadWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Scene/Director.h"
#include "Engine/Scene/ProgressBar.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/PictureWidget.h"
#include "Engine/Widgets/Text.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/FloatPool.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/OverHead.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Hud/HudCover.h"

namespace {

/// Two texts closer than this side by side read as one.
constexpr float kSpace = 3;

bool Drawn(const Node& node) {
    return node.IsShown() && node.Opacity() > 0;
}

bool IsHud(const std::string& path) {
    return path.starts_with("Main/") || path.starts_with("QuickView/") || path.starts_with("Shortcut/") ||
           path.starts_with("Top/container") || path.starts_with("Top/toast");
}

/// What the HUD draws over the field: its pictures and texts, as far as they are not clipped.
std::vector<std::pair<std::string, Rect>> HudDrawings() {
    std::vector<std::pair<std::string, Rect>> drawings;
    for (const WidgetPath::Entry& entry : WidgetPath::ListDrawn()) {
        const auto* picture = dynamic_cast<const Engine::PictureWidget*>(entry.widget);
        const auto* text = dynamic_cast<const Engine::Text*>(entry.widget);
        const bool draws = (picture && !picture->ImageName().empty()) || (text && !text->GetText().empty());
        if (IsHud(entry.path) && draws)
            drawings.emplace_back(entry.path,
                                  entry.widget->SceneBox().Intersection(WidgetPath::ClipRectOf(*entry.widget)));
    }
    return drawings;
}

bool Inside(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// A label of the HUD that a button of the HUD, drawn after it, covers.
std::vector<std::string> LabelsUnderButtons() {
    std::vector<std::string> faults;
    const std::vector<WidgetPath::Entry> drawn = WidgetPath::ListDrawn();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* text = dynamic_cast<const Engine::Text*>(drawn[i].widget);
        if (!IsHud(drawn[i].path) || !text || text->GetText().empty()) continue;
        const Rect label = text->SceneBox().Intersection(WidgetPath::ClipRectOf(*text));
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const auto* button = dynamic_cast<const Engine::Button*>(drawn[j].widget);
            if (!IsHud(drawn[j].path) || !button || Inside(text, button)) continue;
            if (!label.Intersection(button->SceneBox()).IsEmpty())
                faults.push_back(drawn[i].path + " is under " + drawn[j].path);
        }
    }
    return faults;
}

/// What floats over the unit's head: its name and its HP bar.
void AddOverHead(const IUnit& unit, std::vector<OverHeadWatch::Text>& texts) {
    for (const auto& child : unit.GetHost()->Children()) {
        if (!Drawn(*child)) continue;
        if (dynamic_cast<const Engine::Label*>(child.Get()))
            texts.push_back({"the name of " + unit.GetInfo().name, child->SceneBox(), &unit});
        if (dynamic_cast<const Engine::ProgressBar*>(child.Get()))
            texts.push_back({"the HP bar of " + unit.GetInfo().name, child->SceneBox(), &unit});
    }
}

/// The names of exits, which lie on the map, and of loot, which lie on their pictures over a plate.
void AddOnGround(const Node& node, std::vector<OverHeadWatch::Text>& texts) {
    if (dynamic_cast<const UnitHost*>(&node) || !Drawn(node)) return;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node)) {
        texts.push_back({fmt::format("the label \"{}\"", label->GetText()), label->SceneBox()});
        return;
    }
    Rect box;
    std::string name;
    for (const auto& child : node.Children()) {
        const auto* label = dynamic_cast<const Engine::Label*>(child.Get());
        if (!Drawn(*child) || !(label || dynamic_cast<const Engine::ImageView*>(child.Get()))) continue;
        if (label) name = label->GetText();
        box = box.Union(child->SceneBox());
    }
    if (!name.empty()) texts.push_back({fmt::format("the loot label \"{}\"", name), box});
}

bool IsFigure(const OverHeadWatch::Text& text) {
    return text.what.starts_with("the number") || text.what == "a tag";
}

/// Whether it is the hero or the target, whose names are always drawn.
bool IsShownAlways(const IUnit& unit, const IUnit* hero) {
    return &unit == hero || &unit == UnitAdmin::Instance()->GetSelectUnit();
}

/// Its own height over the head at its rest, its own height again to clear another's name (twice for the hero's and
/// the target's), and a height to spare.
float HeightsOverHead(const IUnit& unit, const IUnit* hero) {
    return IsShownAlways(unit, hero) ? 5 : 3;
}

}  // namespace

/// Whether the unit's name and bar could lie whole on the screen, clear of the other texts, of the other units and of
/// the HUD, somewhere within their reach from their place of rest: aside by steps of 8 up to three eighths of the width
/// that the unit's picture has taken, and up by their own height (twice that for the hero's and the target's).
bool OverHeadWatch::HasRoom(const IUnit& unit, const IUnit* hero, const std::vector<Text>& texts,
                            const std::vector<const IUnit*>& units) {
    constexpr float kStep = 8, kLift = 2;
    const std::optional<Rect> rest = unit.GetNameBox();
    if (!rest) return false;
    const Rect screen = Director::Instance().VisibleRect();
    std::vector<Rect> taken = HudCover::Boxes();
    // A name keeps a space from another.
    constexpr float kApart = OverHead::kBeside / 2;
    for (const Text& text : texts) {
        if (text.owner != &unit)
            taken.push_back(
                {text.box.MinX() - kApart, text.box.MinY(), text.box.size.width + 2 * kApart, text.box.size.height});
    }
    for (const IUnit* other : units) {
        if (other != &unit) taken.push_back(other->GetPictureBox());
    }
    const float reach = unit.GetPictureBox().size.width * 3 / 8;
    const float rise = (IsShownAlways(unit, hero) ? 2 : 1) * rest->size.height;
    for (float up = 0; up <= rise; up += kLift) {
        for (float aside = -std::floor(reach / kStep) * kStep; aside <= reach; aside += kStep) {
            const Rect place{rest->origin + Point{aside, up}, rest->size};
            const bool onScreen = place.MinX() >= screen.MinX() && place.MaxX() <= screen.MaxX() &&
                                  place.MinY() >= screen.MinY() && place.MaxY() <= screen.MaxY();
            if (onScreen && std::ranges::none_of(taken, [&](const Rect& box) { return box.Intersects(place); }))
                return true;
        }
    }
    return false;
}

OverHeadWatch OverHeadWatch::Everyone() {
    std::vector<UnitKEY> keys{LeadController::Instance()->GetSelfID()};
    for (const UnitType type : {UNIT_TYPE_CHAR, UNIT_TYPE_MONSTER, UNIT_TYPE_NPC}) {
        UnitAdmin::Instance()->ForEachUnit(type, [&](const IUnit& unit) {
            if (unit.GetKey() != keys.front()) keys.push_back(unit.GetKey());
        });
    }
    return OverHeadWatch(std::move(keys));
}

void OverHeadWatch::Look() {
    const std::vector<const IUnit*> units = UnitsShown();
    const std::string when = fmt::format("at {:.1f} s", GameClock::Now());
    FindClashes(units, when);
    FindMisplaced(units, when);
    for (const Text& text : TextsOnField({})) {
        if (IsFigure(text)) m_Figures.insert(text.what);
    }
}

std::vector<const IUnit*> OverHeadWatch::UnitsShown() const {
    std::vector<const IUnit*> units;
    for (const UnitKEY& key : m_Keys) {
        const IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
        if (unit && unit->GetHost()->IsShown() && PictureOf(*unit).Intersects(Director::Instance().VisibleRect()))
            units.push_back(unit);
    }
    return units;
}

std::vector<OverHeadWatch::Text> OverHeadWatch::TextsOnField(const std::vector<const IUnit*>& units) {
    std::vector<Text> texts;
    for (const IUnit* unit : units) AddOverHead(*unit, texts);
    static const std::vector<Ref<Node>> kNoMap;
    const Node* field = MapData::Instance()->GetOrderParent();
    for (const auto& child : field ? field->Children() : kNoMap) {
        if (child->Z() != FloatPool<Sprite>::kZ) {
            AddOnGround(*child, texts);
            continue;
        }
        if (!Drawn(*child) || child->SceneBox().IsEmpty()) continue;
        // A number's outline reaches beyond its advance.
        if (const auto* number = dynamic_cast<const Engine::BitmapLabel*>(child.Get()))
            texts.push_back({"the number " + number->GetText(), child->ToScene().Apply(number->Painted())});
        else
            texts.push_back({"a tag", child->SceneBox()});
    }
    // What lies off the screen is not seen.
    std::erase_if(texts, [screen = Director::Instance().VisibleRect()](const Text& text) {
        return !text.box.Intersects(screen);
    });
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
    const std::vector<Text> texts = TextsOnField(units);
    const IUnit* hero = UnitAdmin::Instance()->FetchUnit(m_Keys.front());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Touching, or side by side without a space between them, they read as one.
        const Rect spaced{texts[i].box.MinX() - kSpace, texts[i].box.MinY(), texts[i].box.size.width + 2 * kSpace,
                          texts[i].box.size.height};
        for (size_t j = 0; j < i; ++j) {
            if (spaced.Intersects(texts[j].box)) clash(texts[i].what, texts[j].what);
        }
        for (const IUnit* unit : units) {
            if (unit == texts[i].owner) continue;
            if (texts[i].box.Intersects(FaceOf(*unit))) {
                clash(texts[i].what, "the face of " + unit->GetInfo().name);
            } else if (texts[i].owner && texts[i].box.Intersects(PictureOf(*unit)) &&
                       HasRoom(*texts[i].owner, hero, texts, units)) {
                clash(texts[i].what, "the body of " + unit->GetInfo().name + ", though it has room elsewhere");
            }
        }
    }
    for (const Rect& grave : SceneObjAdmin::Instance()->GetGraveBoxes()) {
        for (const IUnit* unit : units) {
            // Only one that stands lower on the screen, or on the same row, is drawn over the unit.
            const bool inFront = grave.MinY() <= unit->GetHost()->ToScene().Apply(Point{}).y;
            if (inFront && grave.Intersects(FaceOf(*unit)))
                clash("a gravestone", "the face of " + unit->GetInfo().name);
        }
    }
}

void OverHeadWatch::FindMisplaced(const std::vector<const IUnit*>& units, const std::string& when) {
    const auto fault = [&](const std::string& what) { m_Misplaced.insert(fmt::format("{}: {}", when, what)); };
    const std::vector<std::pair<std::string, Rect>> hud = HudDrawings();
    const IUnit* hero = UnitAdmin::Instance()->FetchUnit(m_Keys.front());
    const std::vector<Text> texts = TextsOnField(units);
    for (const Text& text : texts) {
        for (const auto& [path, box] : hud) {
            // A toast comes after the figures that have found their ways, and passes over them.
            if (!text.box.Intersects(box) || (path.starts_with("Top/toast") && IsFigure(text))) continue;
            // The name of a unit that stands under the HUD itself may lie there, if it has no room elsewhere.
            if (!text.owner || HasRoom(*text.owner, hero, texts, units)) fault(text.what + " is under " + path);
        }
    }
    for (const std::string& label : LabelsUnderButtons()) fault(label);

    const IUnit* target = UnitAdmin::Instance()->GetSelectUnit();
    for (const IUnit* unit : units) {
        const std::string& who = unit->GetInfo().name;
        const std::vector<Text> texts = TextsOnField({unit});
        const auto own = std::ranges::find_if(
            texts, [unit](const Text& text) { return text.owner == unit && text.what.starts_with("the name"); });
        if (own == texts.end()) {
            if (unit == hero) fault("the hero's name is not drawn");
            if (unit == target) fault("the target's name is not drawn");
            continue;
        }
        const Rect name = own->box, picture = PictureOf(*unit);
        // Without a picture, which its files may have lost, it has no head to stand over.
        if (picture.IsEmpty()) continue;
        if (name.MinY() < picture.MaxY()) fault(who + " has its name on its own head");
        const float heights = HeightsOverHead(*unit, hero);
        if (name.MinY() > picture.MaxY() + heights * name.size.height)
            fault(fmt::format("the name of {} floats {:.0f} over its head", who, name.MinY() - picture.MaxY()));
        // Over any part of what the unit has drawn so far: wings and swings come and go.
        if (name.Center().x < unit->GetPictureBox().MinX() || name.Center().x > unit->GetPictureBox().MaxX())
            fault(who + " has its name beside it");
    }
}
