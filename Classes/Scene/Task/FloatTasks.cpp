#include "Scene/Task/FloatTasks.h"

#include <algorithm>
#include <span>
#include <vector>

#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Action.h"
#include "Engine/Text/BitmapLabel.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Unit/IUnit.h"

namespace {

/// Seconds.
constexpr float kGrow = 0.2f, kRise = 0.2f;
/// Above the feet, where a figure starts when nothing is in its way.
constexpr float kWaist = 50;

/// What floats up from a unit: `painted` is what it paints, around the point that is moved.
struct Figure {
    Rect painted;
    Point endOffset;
    float hold;
    float fade;
};

/// Pops up at the unit's waist, right under where it ends, rises, stays for `hold` seconds and fades. The whole way is
/// moved as far as it takes to clear the names and faces over which it would pass, the HUD and the figures floating
/// there, and cut short under the HUD. Figures that float together take one way, moved as one, so that they keep
/// beside each other. Empty, and nothing is shown, when there is no room for them near the unit or no map.
std::vector<Ref<Action>> FloatUp(const IUnit& unit, std::span<const Figure> figures) {
    using namespace Actions;
    const Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return {};
    const Point feet = unit.GetMapPos();
    const auto start = [&](const Figure& figure) { return feet + Point{figure.endOffset.x, kWaist}; };
    const auto end = [&](const Figure& figure) { return feet + figure.endOffset; };
    const Engine::Transform toScene = parent->ToScene();
    const auto box = [&](const Figure& figure, Point place) {
        return toScene.Apply(Rect{place + figure.painted.origin, figure.painted.size});
    };
    Rect from, to;
    float stay = 0;
    for (const Figure& figure : figures) {
        from = from.IsEmpty() ? box(figure, start(figure)) : from.Union(box(figure, start(figure)));
        to = to.IsEmpty() ? box(figure, end(figure)) : to.Union(box(figure, end(figure)));
        stay = std::max(stay, figure.hold + figure.fade);
    }
    const std::optional<SceneObjAdmin::FlightPlan> plan =
        SceneObjAdmin::Instance()->PlanFlight({GameClock::Now(), from, to, kGrow, kRise, stay});
    if (!plan) return {};
    std::vector<Ref<Action>> flights;
    for (const Figure& figure : figures) {
        flights.push_back(Sequence(Place(start(figure) + toScene.Inverse().ApplyToVector(plan->start)),
                                   ScaleTo(kGrow, 1),
                                   MoveTo(kRise, end(figure) + toScene.Inverse().ApplyToVector(plan->end)),
                                   Delay(figure.hold), FadeOut(figure.fade)));
    }
    return flights;
}

/// A picture's size, around its middle.
Rect PaintedBy(const std::string& image) {
    Engine::Texture* picture = Engine::TextureCache::Instance().Load(image);
    const Size size = picture ? picture->PixelSize() : Size{};
    return {Point{-size.width / 2, -size.height / 2}, size};
}

}  // namespace

void FloatBmFontOnUnitTask::Init() {
    // The glyphs' outlines reach beyond the text's advance, and the line's height has room above and below them.
    const Engine::BitmapLabel number(m_Font, m_Text);
    const Point middle{number.ContentSize().width / 2, number.ContentSize().height / 2};
    std::vector<Figure> figures{
        {{number.Painted().origin - middle, number.Painted().size}, m_EndOffset, /*hold=*/0.4f, /*fade=*/0.3f}};
    if (m_Tag) figures.push_back({PaintedBy(m_Tag->image), m_Tag->endOffset, /*hold=*/0.3f, /*fade=*/0.2f});
    std::vector<Ref<Action>> flights = FloatUp(Unit(), figures);
    if (flights.empty()) return;
    SceneObjAdmin::Instance()->ShowNumberString(m_Font, m_Text, Engine::kWhite, std::move(flights[0]));
    if (m_Tag) SceneObjAdmin::Instance()->ShowImage(m_Tag->image, std::move(flights[1]));
}

void FloatImageOnUnitTask::Init() {
    const Figure figure{PaintedBy(m_Image), m_EndOffset, /*hold=*/0.3f, /*fade=*/0.2f};
    if (std::vector<Ref<Action>> flights = FloatUp(Unit(), std::span(&figure, 1)); !flights.empty())
        SceneObjAdmin::Instance()->ShowImage(m_Image, std::move(flights[0]));
}
