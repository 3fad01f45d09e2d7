#include "Scene/Task/FloatTasks.h"

#include "Engine/Scene/Action.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Unit/IUnit.h"

namespace {

/// Pops up at the unit's waist, rises, stays for `hold` seconds and fades.
Ref<Action> FloatUp(const IUnit& unit, Point endOffset, float hold, float fade) {
    using namespace Actions;
    const Point feet = unit.GetMapPos();
    return Sequence(Place(feet + Point{0, 50}), ScaleTo(0.2f, 1), MoveTo(0.2f, feet + endOffset), Delay(hold),
                    FadeOut(fade));
}

}  // namespace

void FloatBmFontOnUnitTask::Init() {
    SceneObjAdmin::Instance()->ShowNumberString(m_Font, m_Text, Engine::kWhite,
                                                FloatUp(Unit(), m_EndOffset, /*hold=*/0.4f, /*fade=*/0.3f));
}

void FloatImageOnUnitTask::Init() {
    SceneObjAdmin::Instance()->ShowImage(m_Image, FloatUp(Unit(), m_EndOffset, /*hold=*/0.3f, /*fade=*/0.2f));
}
