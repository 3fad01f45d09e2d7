/*
 * Takes a dead unit out of the scene according to its type and sets a gravestone where it stood. A
 * monster's death may also move the selection on to the next monster, and the lead's may open the
 * revive panel.
 */
#include "Scene/Task/UnitDieTask.h"

#include "Proxy/World/SceneProxy.h"
#include "Scene/Object/SceneObjKey.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"

namespace {

/// In tiles.
constexpr int kNextMonsterRange = 10;

}  // namespace

void UnitDieTask::Init() {
    SceneProxy* scene = SceneProxy::Instance();
    const UnitKEY dead = GetUnitKey();
    // Read before the removals, because the gravestone needs it when the unit may already be gone.
    const Point position = Unit().GetMapPos();

    SceneObjType grave = SCENEOBJ_GRAVE;
    if (dead.type == UNIT_TYPE_MONSTER) {
        grave = SCENEOBJ_MONSTER_GRAVE;
        scene->RemoveMonster(dead.id);
        SelectNextMonster();
    } else if (dead.type == UNIT_TYPE_NPC) {
        grave = SCENEOBJ_NPC_GRAVE;
        scene->RemoveNPC(dead.id);
    } else if (!LeadController::Instance()->IsLead(dead)) {
        // The lead skips this branch and stays a live unit, so OfferRevival can still use Unit().
        scene->RemoveCharacter(dead.id);
    } else if (m_ShowRevive) {
        OfferRevival();
    }
    scene->CreateGravestone({dead.id, grave}, position);
}

void UnitDieTask::SelectNextMonster() const {
    const IUnit* lead = LeadController::Instance()->GetLeadChar();
    // The selection moves on if the lead itself made the kill and no unit is fighting.
    if (!lead || lead->GetKey() != m_Killer || SceneProxy::Instance()->HasFightingUnit()) return;
    UnitAdmin* units = UnitAdmin::Instance();
    if (const IUnit* next =
            units->GetNearestUnit(lead->GetTileCoord(), UNIT_TYPE_MONSTER, nullptr, kNextMonsterRange)) {
        units->SelectUnit(next->GetKey());
    }
}

void UnitDieTask::OfferRevival() const {
    SceneProxy::Instance()->Active_RevivePanel();
    Unit().SetVisible(false);
    Unit().SwitchBehave(BEHAVE_IDLE);
}
