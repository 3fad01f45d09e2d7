#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/PictureWidget.h"
#include "Engine/Widgets/Text.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/FloatPool.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/WidgetPath.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

/// What floats over one unit's head, or over nobody's.
struct OverHeadText {
    std::string what;
    Rect box;
    const IUnit* owner = nullptr;
};

class CrowdJourney : public WorldJourney {
protected:
    /// What the unit's parts draw, in the scene's space.
    static Rect PictureOf(const IUnit& unit) {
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
    /// Where the eyes are: the upper part of the picture, short of its sides.
    static Rect FaceOf(const IUnit& unit) {
        const Rect picture = PictureOf(unit);
        const float depth = picture.size.height * 0.4f, margin = picture.size.width * 0.2f;
        return {picture.MinX() + margin, picture.MaxY() - depth, picture.size.width - 2 * margin, depth};
    }

    static std::vector<const IUnit*> UnitsShown(const std::vector<UnitKEY>& keys) {
        std::vector<const IUnit*> units;
        for (const UnitKEY& key : keys) {
            const IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
            if (unit && unit->GetHost()->IsVisible()) units.push_back(unit);
        }
        return units;
    }

    /// Names, and the numbers and tags of hits while they can be seen.
    static std::vector<OverHeadText> TextsOverHeads(const std::vector<const IUnit*>& units) {
        std::vector<OverHeadText> texts;
        for (const IUnit* unit : units) {
            for (const auto& child : unit->GetHost()->Children()) {
                if (dynamic_cast<const Engine::Label*>(child.Get()) && child->IsVisible() && child->Opacity() > 0)
                    texts.push_back({"the name of " + unit->GetInfo().name, child->SceneBox(), unit});
            }
        }
        for (const auto& child : MapData::Instance()->GetOrderParent()->Children()) {
            const bool figure = child->Z() == FloatPool<Sprite>::kZ && child->IsVisible() && child->Opacity() > 0;
            if (!figure || child->SceneBox().IsEmpty()) continue;
            const auto* number = dynamic_cast<const Engine::BitmapLabel*>(child.Get());
            texts.push_back({number ? "the number " + number->GetText() : "a tag", child->SceneBox()});
        }
        return texts;
    }

    /// What is wrong over the heads, as "at <time>: <what> on <what>".
    static std::vector<std::string> Clashes(const std::vector<const IUnit*>& units, float time) {
        std::vector<std::string> clashes;
        const auto clash = [&](const std::string& a, const std::string& b) {
            clashes.push_back(fmt::format("at {:.1f} s: {} on {}", time, a, b));
        };
        const std::vector<OverHeadText> texts = TextsOverHeads(units);
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (!texts[i].box.Intersection(texts[j].box).IsEmpty()) clash(texts[i].what, texts[j].what);
            }
            for (const IUnit* unit : units) {
                if (unit != texts[i].owner && !texts[i].box.Intersection(FaceOf(*unit)).IsEmpty())
                    clash(texts[i].what, "the face of " + unit->GetInfo().name);
            }
        }
        return clashes;
    }

    /// What the HUD draws over the field: its pictures and texts, as far as they are not clipped.
    static std::vector<std::pair<std::string, Rect>> HudDrawings() {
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

    /// What is wrong with the names, as "at <time>: <what>": each that is drawn keeps close over its own head and clear
    /// of the HUD, and those of the hero and of its target are drawn.
    static std::vector<std::string> Misplaced(const std::vector<const IUnit*>& units, float time) {
        std::vector<std::string> faults;
        const auto fault = [&](const std::string& what) {
            faults.push_back(fmt::format("at {:.1f} s: {}", time, what));
        };
        const std::vector<std::pair<std::string, Rect>> hud = HudDrawings();
        const IUnit* target = UnitAdmin::Instance()->GetSelectUnit();
        for (const IUnit* unit : units) {
            const std::string& who = unit->GetInfo().name;
            const std::vector<OverHeadText> texts = TextsOverHeads({unit});
            const auto own = std::ranges::find(texts, unit, &OverHeadText::owner);
            if (own == texts.end()) {
                if (unit == units.front()) fault("the hero's name is not drawn");
                if (unit == target) fault("the target's name is not drawn");
                continue;
            }
            const Rect name = own->box, picture = PictureOf(*unit);
            if (name.MinY() < picture.MaxY()) fault(who + " has its name on its own head");
            // Its own height over the head, at its rest, and its own height again to clear another's name.
            if (name.MinY() > picture.MaxY() + 3 * name.size.height)
                fault(fmt::format("the name of {} floats {:.0f} over its head", who, name.MinY() - picture.MaxY()));
            if (name.Center().x < picture.MinX() || name.Center().x > picture.MaxX())
                fault(who + " has its name beside it");
            for (const auto& [path, box] : hud) {
                if (!name.Intersection(box).IsEmpty()) fault("the name of " + who + " is under " + path);
            }
        }
        return faults;
    }
};

TEST_F(CrowdJourney, TenMonstersRoundTheHeroLeaveEveryNameNumberAndFaceClear) {
    // They come for the hero and stand where their fire reaches it, side by side. The hero is a wizard, who fights
    // them from where it stands.
    constexpr int kWraith = 1005, kDrake = 1007;
    constexpr int kCrowd = 10;
    constexpr Size kRing{200, 150};
    StartOn(kMeadow, Hero({.name = "Wren", .race = 3, .level = 40}));
    EnterWorld();
    ClearMonsters();
    std::vector<UnitKEY> keys{KeyOf(Hero())};
    for (int place = 0; place < kCrowd; ++place) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(place) / kCrowd;
        const Point offset{std::cos(angle) * kRing.width, std::sin(angle) * kRing.height};
        keys.push_back(KeyOf(Summon(place % 2 == 0 ? kDrake : kWraith, offset)));
    }

    // Until each has shown every frame of its stance, where its face is is not known.
    Wait(1);
    std::set<std::string> clashes, misplaced, figures;
    for (int frame = 1; frame <= 40; ++frame) {
        Wait(0.1f);
        GetGame().SetProperty(Hero(), pb::ECurrentHP, Hero().stats.maxHp);
        const std::vector<const IUnit*> units = UnitsShown(keys);
        ASSERT_EQ(units.front(), UnitAdmin::Instance()->FetchUnit(KeyOf(Hero())));
        ASSERT_THAT(units, Contains(static_cast<const IUnit*>(UnitAdmin::Instance()->GetSelectUnit())))
            << "the hero fights one of them";
        for (std::string& fault : Misplaced(units, static_cast<float>(frame) / 10)) misplaced.insert(std::move(fault));
        for (std::string& clash : Clashes(units, static_cast<float>(frame) / 10)) clashes.insert(std::move(clash));
        for (const OverHeadText& text : TextsOverHeads({})) figures.insert(text.what);
        if (frame == 12) Shot("world_crowd");
    }
    EXPECT_THAT(clashes, IsEmpty());
    EXPECT_THAT(misplaced, IsEmpty());
    EXPECT_THAT(figures, Contains("a tag")) << "someone has missed";
    EXPECT_GT(figures.size(), 5) << "the fight is in full swing";
}

}  // namespace
