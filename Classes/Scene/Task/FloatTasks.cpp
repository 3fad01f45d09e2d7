#include "Scene/Task/FloatTasks.h"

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

/// Pops up at the unit's waist, right under where it ends, rises, stays for `hold` seconds and fades. The whole way is
/// moved as far as it takes to clear the names and faces over which it would pass, the HUD and the figures floating
/// there, and cut short under the HUD. `figure` is what the figure paints, around the point that is moved. Null, and
/// the figure is not shown, when there is no room for it near the unit or no map.
Ref<Action> FloatUp(const IUnit& unit, const Rect& figure, Point endOffset, float hold, float fade) {
    using namespace Actions;
    const Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return nullptr;
    const Point feet = unit.GetMapPos(), start = feet + Point{endOffset.x, kWaist}, end = feet + endOffset;
    const Engine::Transform toScene = parent->ToScene();
    const auto box = [&](Point place) { return toScene.Apply(Rect{place + figure.origin, figure.size}); };
    const std::optional<SceneObjAdmin::FlightPlan> plan =
        SceneObjAdmin::Instance()->PlanFlight({GameClock::Now(), box(start), box(end), kGrow, kRise, hold + fade});
    if (!plan) return nullptr;
    return Sequence(Place(start + toScene.Inverse().ApplyToVector(plan->start)), ScaleTo(kGrow, 1),
                    MoveTo(kRise, end + toScene.Inverse().ApplyToVector(plan->end)), Delay(hold), FadeOut(fade));
}

}  // namespace

void FloatBmFontOnUnitTask::Init() {
    // The glyphs' outlines reach beyond the text's advance, and the line's height has room above and below them.
    const Engine::BitmapLabel number(m_Font, m_Text);
    const Point middle{number.ContentSize().width / 2, number.ContentSize().height / 2};
    const Rect figure{number.Painted().origin - middle, number.Painted().size};
    if (Ref<Action> flight = FloatUp(Unit(), figure, m_EndOffset, /*hold=*/0.4f, /*fade=*/0.3f))
        SceneObjAdmin::Instance()->ShowNumberString(m_Font, m_Text, Engine::kWhite, std::move(flight));
}

void FloatImageOnUnitTask::Init() {
    Engine::Texture* picture = Engine::TextureCache::Instance().Load(m_Image);
    const Size size = picture ? picture->PixelSize() : Size{};
    const Rect figure{Point{-size.width / 2, -size.height / 2}, size};
    if (Ref<Action> flight = FloatUp(Unit(), figure, m_EndOffset, /*hold=*/0.3f, /*fade=*/0.2f))
        SceneObjAdmin::Instance()->ShowImage(m_Image, std::move(flight));
}
