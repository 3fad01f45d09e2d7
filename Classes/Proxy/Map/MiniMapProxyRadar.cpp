// The radar in the corner of the HUD.

#include "Proxy/Map/MiniMapProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"

namespace {

// The third call redraws and the two before it return early, so tags move at a third of the update
// rate.
constexpr int kFramesPerRedraw = 3;
// Turns map pixels into radar units: a unit 500 pixels to the right of the lead gets a tag at 500
// * 0.06 = 30.
constexpr float kRadarScale = 0.06f;
/// In map pixels.
constexpr float kJumpPointRange = 960;

// Adds a tag for each unit of one type, placed relative to the lead, who sits at offset zero.
void ShowUnits(MainPanel& hud, const IUnit& lead, UnitType type, const char* tag) {
    UnitAdmin::Instance()->ForEachUnit(type, [&](const IUnit& unit) {
        // The lead is told apart by address, because the walk over characters may meet it and it
        // already has its own tag.
        if (&unit != &lead) hud.AddSmallMapTag(tag, (unit.GetMapPos() - lead.GetMapPos()) * kRadarScale);
    });
}

}  // namespace

void MiniMapProxy::Update(float /*dt*/) {
    if (++m_FramesSinceRadar < kFramesPerRedraw) return;
    m_FramesSinceRadar = 0;
    MainPanel* hud = UIAdmin::ShownPanel<MainPanel>();
    const IUnit* lead = hud ? LeadController::Instance()->GetLeadChar() : nullptr;
    if (!lead) return;

    hud->ResetSmallMap();
    hud->AddSmallMapTag("UI/maptag/map_role_tag_s.png", {},
                        kDegreesPerFacing * static_cast<int>(lead->GetAnimationDirection()));
    ShowUnits(*hud, *lead, UNIT_TYPE_MONSTER, "UI/maptag/map_enemyrole_tag.png");
    ShowUnits(*hud, *lead, UNIT_TYPE_NPC, "UI/maptag/map_npc_tag_s.png");
    ShowUnits(*hud, *lead, UNIT_TYPE_CHAR, "UI/maptag/map_friendrole_tag.png");
    for (const pb::JumpPoint& jump : SceneProxy::Instance()->GetJumpPoints()) {
        // Jump points come in server coordinates and must be converted before the lead's map
        // position can be subtracted.
        const Point offset = MapData::Instance()->FromServerPosition(jump.map_x(), jump.map_y()) - lead->GetMapPos();
        // The range is tested before scaling, so the farthest tag lies just under 960 * 0.06 =
        // 57.6 from the centre.
        if (offset.Length() < kJumpPointRange)
            hud->AddSmallMapTag("UI/maptag/map_teleport_tag_s.png", offset * kRadarScale);
    }
}
