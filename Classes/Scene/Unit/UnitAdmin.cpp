#include "Scene/Unit/UnitAdmin.h"

#include <algorithm>

#include "App/GameAdmin.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Proxy/Map/MiniMapProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapGeometry.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/GameClock.h"
#include "Scene/Task/MoveAStarTask.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/OverHead.h"
#include "Scene/Unit/SkillRows.h"
#include "UI/Hud/HudCover.h"
#include "VekMVC/Notify.h"

UnitAdmin::UnitAdmin() = default;
UnitAdmin::~UnitAdmin() = default;

void UnitAdmin::Update(float dt) {
    // By place, since an update may add or remove other units.
    for (size_t index = 0; index < m_Units.size(); ++index) m_Units[index].second->Update(dt);
    if (m_ViewUnit && m_ViewUnit->GetHost()->Parent()) m_ViewUnit->Update(dt);
    SeparateNames();
}

namespace {

/// How far from a unit's feet its name can reach, in map pixels.
constexpr float kNameReach = 400;
/// How far a name may step aside at a time, to clear a face, in units of the screen.
constexpr float kNameStep = 8;
/// Beyond the edges of the screen, in its units: what floats up from the screen may meet names and faces there.
constexpr float kOverHeadMargin = 200;
/// How much higher than usual the hero's and the target's names may rise to keep clear of the HUD.
constexpr float kShownRise = 1.5f;
/// More names than this near the view make a crowd, in which placing each name would cost a time that grows with the
/// square of their number: they stand over their own heads instead.
constexpr size_t kMostPlacedNames = 40;

/// What lies around the screen, where a name would be cut, and what the HUD covers.
std::vector<OverHead::Taken> OffField(const Rect& visible) {
    std::vector<OverHead::Taken> off;
    constexpr float margin = kOverHeadMargin;
    const float left = visible.MinX() - margin, bottom = visible.MinY() - margin;
    const float width = visible.size.width + 2 * margin, height = visible.size.height + 2 * margin;
    off.push_back({{left, bottom, margin, height}});
    off.push_back({{visible.MaxX(), bottom, margin, height}});
    off.push_back({{left, bottom, width, margin}});
    off.push_back({{left, visible.MaxY(), width, margin}});
    for (const Rect& hud : HudCover::Boxes()) off.push_back({hud});
    return off;
}

/// With half a space on each side, so that two texts side by side do not read as one.
Rect Spaced(const Rect& box) {
    constexpr float side = OverHead::kBeside / 2;
    return {box.MinX() - side, box.MinY(), box.size.width + 2 * side, box.size.height};
}

}  // namespace

// Names on and around the screen are placed one by one: the lead's first, then the selected unit's, then by the
// distance of their units from the lead. One that would cover a name placed before it, the face of another unit (or,
// where it can, its body), the name of loot (which stays where it lies), the HUD or the edge of the screen steps aside
// or rises just above it,
// whichever is the shorter way; but it keeps so close to its own head that it cannot be taken for another's, and is not
// drawn while there is no room for it there. The lead's and the selected unit's names are always drawn.
void UnitAdmin::SeparateNames() {
    struct Plate {
        IUnit* unit;
        Rect box;
        float rank;
    };
    m_OverHead.clear();
    m_OffField.clear();
    const Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return;
    const Rect visible = Director::Instance().VisibleRect();
    m_OffField = OffField(visible);
    const Rect room{visible.MinX() - kOverHeadMargin, visible.MinY() - kOverHeadMargin,
                    visible.size.width + 2 * kOverHeadMargin, visible.size.height + 2 * kOverHeadMargin};
    // Units so far off screen that no name of theirs can reach it are passed over before their names are measured.
    const Transform toScene = parent->ToScene();
    const Rect view = toScene.Inverse().Apply(room);
    const Rect near{view.MinX() - kNameReach, view.MinY() - kNameReach, view.size.width + 2 * kNameReach,
                    view.size.height + 2 * kNameReach};
    std::vector<IUnit*> nearby;
    for (const auto& [key, unit] : m_Units) {
        if (near.Contains(unit->GetMapPos()) && unit->GetHost()->IsVisible()) nearby.push_back(unit.get());
    }
    if (nearby.size() > kMostPlacedNames) {
        // A crowd's names stay over their heads, and the figures of its hits rise as over an empty field.
        for (IUnit* unit : nearby) unit->MoveName(Point{}, toScene);
        return;
    }
    const UnitKEY lead = LeadController::Instance()->GetSelfID();
    const IUnit* leadUnit = FetchUnit(lead);
    const Point centre = leadUnit ? leadUnit->GetMapPos() : view.Center();
    const auto rank = [&](const IUnit& unit) {
        if (unit.GetKey() == lead) return -2.f;
        if (unit.GetKey() == m_SelectedKey) return -1.f;
        const Point apart = unit.GetMapPos() - centre;
        return apart.x * apart.x + apart.y * apart.y;
    };
    std::vector<Plate> plates;
    std::vector<std::pair<const IUnit*, OverHead::Taken>> faces, bodies;
    for (IUnit* unit : nearby) {
        // Only the pictures near the view matter.
        unit->GrowPicture();
        const std::optional<Rect> box = unit->GetNameBox(toScene);
        if (box && box->Intersects(room)) plates.push_back({unit, *box, rank(*unit)});
        const Rect picture = unit->GetPictureBox(toScene), face = OverHead::FaceOf(picture);
        if (!face.IsEmpty() && face.Intersects(room)) faces.push_back({unit, {face}});
        if (!picture.IsEmpty() && picture.Intersects(room)) bodies.push_back({unit, {picture}});
    }
    std::ranges::stable_sort(plates, {}, &Plate::rank);
    std::vector<std::pair<Rect, float>> facesOverFeet;
    for (const auto& [owner, face] : faces) facesOverFeet.emplace_back(face.box, toScene.Apply(owner->GetMapPos()).y);
    SceneObjAdmin::Instance()->ShowFacesBehindGraves(facesOverFeet);

    // The names of what lies on the ground stay where it lies, and are not drawn where a face or the HUD would be
    // on them.
    std::vector<Rect> covered = HudCover::Boxes();
    for (const auto& [owner, face] : faces) covered.push_back(face.box);
    for (const Rect& label : SceneObjAdmin::Instance()->ShowNamesClearOf(covered)) {
        if (label.Intersects(room)) m_OverHead.push_back({Spaced(label)});
    }
    const std::vector<OverHead::Taken>& offField = m_OffField;
    const double now = GameClock::Now();
    std::vector<OverHead::Taken> obstacles;
    for (auto& [unit, box, order] : plates) {
        // The name's middle stays over the middle three quarters of the unit, whose picture has been widened by its
        // swings, and it rises by its own height at most; the two that are always shown by twice that, which takes
        // the second over the first when that has risen too.
        const bool shown = order < 0;
        const float reach = unit->GetPictureBox(toScene).size.width * 3 / 8;
        const float rise = (shown ? 2 : 1) * (box.size.height + OverHead::kGap);
        // Only what lies where the name may go can stop it, and the rest would only take time to pass over.
        const Rect sweep{box.MinX() - reach - 1, box.MinY() - 1, box.size.width + 2 * reach + 2,
                         box.size.height + rise + 2};
        obstacles.clear();
        const auto gather = [&](const OverHead::Taken& taken) {
            if (taken.box.Intersects(sweep)) obstacles.push_back(taken);
        };
        std::ranges::for_each(m_OverHead, gather);
        std::ranges::for_each(offField, gather);
        for (const auto& [owner, face] : faces) {
            if (owner != unit) gather(face);
        }
        const OverHead::Taken plate{box};
        // Out of the way of the figures that float up, which were sent clear of it, and off the others' bodies if it
        // can be, else over them, but clear of faces.
        for (const OverHead::Taken& way : SceneObjAdmin::Instance()->GetFlights()) {
            if (way.from <= now && now < way.until && way.box.Intersects(sweep)) obstacles.push_back({way.box});
        }
        std::vector<OverHead::Taken> offBodies = obstacles;
        for (const auto& [owner, body] : bodies) {
            if (owner != unit && body.box.Intersects(sweep)) offBodies.push_back(body);
        }
        std::optional<Point> move = OverHead::FindRoom(std::span(&plate, 1), offBodies, kNameStep, reach, rise);
        if (!move) move = OverHead::FindRoom(std::span(&plate, 1), obstacles, kNameStep, reach, rise);
        // These two are always shown: clear of the other names and of faces, and of the HUD and the edges if they can
        // be without rising far, else rising as far as that takes.
        if (!move && shown) {
            std::vector<OverHead::Taken> clear = m_OverHead;
            for (const auto& [owner, face] : faces) {
                if (owner != unit) clear.push_back(face);
            }
            std::vector<OverHead::Taken> seen = clear;
            seen.insert(seen.end(), offField.begin(), offField.end());
            move = OverHead::FindRoom(std::span(&plate, 1), seen, kNameStep, reach, kShownRise * rise);
            if (!move) move = OverHead::FindRoom(std::span(&plate, 1), clear, kNameStep, reach);
        }
        unit->MoveName(move, toScene);
        if (!move) continue;
        box.origin += *move;
        m_OverHead.push_back({Spaced(box)});
    }
    for (const auto& [owner, face] : faces) m_OverHead.push_back(face);
}

IUnit* UnitAdmin::FetchUnit(const UnitKEY& key) const {
    const auto found = m_Index.find(key);
    return found != m_Index.end() ? found->second : nullptr;
}

bool UnitAdmin::AddUnit(std::unique_ptr<IUnit> unit) {
    Node* parent = MapData::Instance()->GetOrderParent();
    const UnitKEY key = unit->GetKey();
    if (!parent || FetchUnit(key)) return false;

    parent->AddChild(unit->GetHost(), TruncateToInt(unit->GetTileCoord().y));
    m_Index[key] = unit.get();
    m_Units.emplace(std::ranges::lower_bound(m_Units, key, {}, &Entry::first), key, std::move(unit));
    return true;
}

void UnitAdmin::PurgeUnit(UnitKEY key) {
    if (m_Index.erase(key) == 0) return;
    m_Units.erase(std::ranges::lower_bound(m_Units, key, {}, &Entry::first));
    if (key == m_SelectedKey) ClearSelection();
}

void UnitAdmin::PurgeUnits(bool keepLead) {
    const UnitKEY kept = keepLead ? LeadController::Instance()->GetSelfID() : UnitKEY::s_InvalidUnitKey;
    const auto goes = [kept](const auto& entry) { return entry.first != kept; };
    std::erase_if(m_Index, goes);
    std::erase_if(m_Units, goes);
    ClearSelection();
}

Character* UnitAdmin::GenerateViewUnit(std::unique_ptr<CharacterInfo> info) {
    if (!m_ViewUnit) m_ViewUnit = std::make_unique<Character>(std::move(info));
    return m_ViewUnit.get();
}

void UnitAdmin::PurgeViewUnit() {
    m_ViewUnit.reset();
}

bool UnitAdmin::DoMove(const UnitKEY& key, Point from, Point to, float stopDistance, const UnitKEY& traceTarget,
                       std::list<Point>* pathOut) {
    IUnit* unit = FetchUnit(key);
    if (!unit) return false;

    MapData* map = MapData::Instance();
    std::list<Point> path;
    if (UtilityHelper::HasBlock_BetweenTowPoints_Orth(map->GetTileMap(), from, to)) {
        const Point start = map->GetTileAt(from);
        const Point goal = map->GetTileAt(to);
        if (!map->FindPath(TruncateToInt(start.x), TruncateToInt(start.y), TruncateToInt(goal.x), TruncateToInt(goal.y),
                           path)) {
            return false;
        }
        if (pathOut) *pathOut = path;
    }
    unit->SetActionTask(traceTarget.IsValid()
                            ? StartTask<TraceUnitMoveTask>(key, std::move(path), to, stopDistance, traceTarget)
                            : StartTask<MoveAStarTask>(key, std::move(path), to, stopDistance));
    return true;
}

void UnitAdmin::SetUnitMapPostion_NotifyServer(IUnit* unit, Point position, bool force, bool stopped) {
    if (!unit) return;
    const Point oldTile = unit->GetTileCoord();
    unit->SetMapPosition(position);
    if (!LeadController::Instance()->IsLead(unit->GetKey())) return;

    SceneProxy* scene = SceneProxy::Instance();
    const bool newTile = unit->GetTileCoord() != oldTile;
    if ((newTile || force) && stopped) {
        scene->Req_StopMove(static_cast<int>(unit->GetKey().id), position.x, position.y);
        if (!scene->HasFightingUnit()) SelectNearestUnit();
    } else if (newTile || force) {
        scene->Req_CharMove(position.x, position.y, /*broadcast=*/false);
    }
    if (newTile) GameAdmin::Instance()->RefreshMapAroundLeader(false);
    Notify(MiniMapProxy::PROXY_MINIMAP_REFRESHLEADTAG);
}

void UnitAdmin::DoFightAttackerResult(const UnitKEY& attacker, const std::vector<UnitKEY>& targets,
                                      const SkillMainKey& skill) {
    IUnit* unit = FetchUnit(attacker);
    if (!unit || targets.empty()) return;

    const IUnit* faced = targets.size() == 1 ? FetchUnit(targets.front()) : nullptr;
    if (!faced) faced = GetSelectUnit();
    if (faced && faced != unit) {
        unit->SetAnimationDirection(UtilityHelper::ConvertToAnimDirection(unit->GetMapPos(), faced->GetMapPos()));
    }
    const Store::SkillInfo* row = FindSkillRow(skill);
    unit->ResetAnimation(row ? static_cast<AnimType>(row->casterAnim) : ANIM_ATTACK_COMMON, true);
    if (!LeadController::Instance()->IsLead(attacker)) unit->SwitchBehave(BEHAVE_ATTACK);
    unit->Attacker_CheckPlayAnimEffect(skill, targets);
}

void UnitAdmin::DoFightTargetResult(const UnitKEY& target, const UnitKEY& attacker, const SkillMainKey& skill,
                                    int value, int hpPercent, bool miss, bool critical) {
    IUnit* unit = FetchUnit(target);
    if (!unit) return;
    unit->Target_CheckPlayFloat(skill, attacker, value, hpPercent, miss, critical);
    if (!miss) unit->Target_CheckPlayAnimEffect(skill, attacker);
}
