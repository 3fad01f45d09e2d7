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
/// moved as far as it takes to clear the names and faces over which it would pass, and the figures floating there.
Ref<Action> FloatUp(const IUnit& unit, Size figure, Point endOffset, float hold, float fade) {
    using namespace Actions;
    const Point feet = unit.GetMapPos(), start = feet + Point{endOffset.x, kWaist}, end = feet + endOffset;
    Point offset;
    if (const Node* parent = MapData::Instance()->GetOrderParent()) {
        const Engine::Transform toScene = parent->ToScene();
        const auto box = [&](Point centre) {
            return toScene.Apply(Rect{centre - Point{figure.width / 2, figure.height / 2}, figure});
        };
        const Point moved =
            SceneObjAdmin::Instance()->PlanFlight({GameClock::Now(), box(start), box(end), kGrow, kRise, hold + fade});
        offset = toScene.Inverse().ApplyToVector(moved);
    }
    return Sequence(Place(start + offset), ScaleTo(kGrow, 1), MoveTo(kRise, end + offset), Delay(hold), FadeOut(fade));
}

}  // namespace

void FloatBmFontOnUnitTask::Init() {
    const Size figure = Engine::BitmapLabel(m_Font, m_Text).ContentSize();
    SceneObjAdmin::Instance()->ShowNumberString(m_Font, m_Text, Engine::kWhite,
                                                FloatUp(Unit(), figure, m_EndOffset, /*hold=*/0.4f, /*fade=*/0.3f));
}

void FloatImageOnUnitTask::Init() {
    Engine::Texture* picture = Engine::TextureCache::Instance().Load(m_Image);
    const Size figure = picture ? picture->PixelSize() : Size{};
    SceneObjAdmin::Instance()->ShowImage(m_Image, FloatUp(Unit(), figure, m_EndOffset, /*hold=*/0.3f, /*fade=*/0.2f));
}
