/*
 * Runs the map window: it opens it, fills it with the map's NPCs, monsters and exits, keeps the
 * lead's tag in place and turns clicks into walking. The lists are fetched per map and kept in
 * m_MapInfos, and answers are matched to requests by their order through m_AskedMaps. Positions
 * reach the panel as fractions of the map's size, and a click on the picture is turned back the
 * same way. m_FollowLead decides whether the picture scrolls with the lead: dragging turns it off,
 * while opening the window or choosing a target turns it on.
 */
#include "Proxy/Map/MiniMapProxy.h"

#include <algorithm>

#include "App/GameAdmin.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Map/BigMapProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MapTables.h"
#include "Store/MonsterTables.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Map/MiniMapPanel.h"
#include "Vek/Format.h"

namespace {

// The colour serves both the list row and the label on the picture, so the two match.
struct Marking {
    MiniMapPanel::InfoType type;
    Rgb3 color;
    const char* tag;
};

constexpr Marking kNpc{MiniMapPanel::INFO_NPC, {64, 255, 64}, "UI/maptag/map_npc_tag.png"};
constexpr Marking kMonster{MiniMapPanel::INFO_MONSTER, {255, 64, 64}, "UI/maptag/map_monster_tag.png"};
constexpr Marking kExit{MiniMapPanel::INFO_JUMPPOINT, {255, 255, 255}, "UI/maptag/map_teleport_tag.png"};
/// Above its tag, in pixels.
constexpr float kLabelRise = 20;

// Takes the getter as a member pointer so that one search serves the three kinds of entry, whose
// ids have different names. The result points into the list and lasts only as long as that list is
// unchanged.
template <class List, class Getter>
const typename List::value_type* FindIn(const List& list, int id, Getter getter) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const auto& entry) { return static_cast<int>((entry.*getter)()) == id; });
    return found == list.end() ? nullptr : &*found;
}

Point CornerOf(int column, int row) {
    return MapData::Instance()->GetTileCorner({column, row});
}

// A position of (500, 250) on a map of 2000 by 1000 gives (0.25, 0.25). A map without a size gives
// the origin, which avoids dividing by zero.
Point FractionOf(Point position) {
    const Size map = MapData::Instance()->GetMapContentSize();
    return map.width > 0 && map.height > 0 ? Point{position.x / map.width, position.y / map.height} : Point{};
}

}  // namespace

MiniMapProxy::MiniMapProxy() : Proxy("MiniMapProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void MiniMapProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestGetBigMapInfo>(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO);
    BindHandler(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO, &MiniMapProxy::handleResponseGetBigMapInfo);
}

void MiniMapProxy::RegisterObservers() {
    Observe(MainPanel::UI_MAIN_CLICK_MAP, &MiniMapProxy::UI_Main_MiniMap);
    Observe(MiniMapPanel::UI_MINIMAP_EXIT, &MiniMapProxy::UI_MiniMap_Exit);
    Observe(MiniMapPanel::UI_MINIMAP_HOME, &MiniMapProxy::UI_MiniMap_Home);
    Observe(MiniMapPanel::UI_MINIMAP_CLICK_MAP, &MiniMapProxy::UI_MiniMap_Click_Map);
    Observe(MiniMapPanel::UI_MINIMAP_CLICK_INFO_NPC, &MiniMapProxy::UI_MiniMap_Click_Info_Npc);
    Observe(MiniMapPanel::UI_MINIMAP_CLICK_INFO_MONSTER, &MiniMapProxy::UI_MiniMap_Click_Info_Monster);
    Observe(MiniMapPanel::UI_MINIMAP_CLICK_INFO_JUMPPOINT, &MiniMapProxy::UI_MiniMap_Click_Info_JumpPoint);
    Observe(MiniMapPanel::UI_MINIMAP_TOUCH_MOVED, &MiniMapProxy::UI_MiniMap_TouchMoved);
    Observe(PROXY_MINIMAP_REFRESHLEADTAG, &MiniMapProxy::RefreshMiniMapLeadPosition);
}

// Until a picture has been handed over here, UI_Main_MiniMap refuses to open the window.
void MiniMapProxy::AfterLoadScene(std::string picture) {
    m_Picture = std::move(picture);
    m_MapId = GameAdmin::Instance()->GetCurrentMapId();
}

// The lists

void MiniMapProxy::Req_GetBigMapInfo(int mapId) {
    if (m_MapInfos.contains(mapId)) return RefreshMiniMapInfo(mapId);
    pb::RequestGetBigMapInfo request;
    request.set_map_id(mapId);
    // Queued only if it was really sent. An entry that gets no answer would shift the pairing, and
    // each later answer would be stored under the wrong map.
    if (SendCmd(request)) m_AskedMaps.push_back(mapId);
    m_MapId = mapId;
}

// If maps 3 and 8 were asked for in that order, the first answer is stored for 3 but not drawn,
// since m_MapId is 8 by then; the second is stored for 8 and drawn. With an empty queue the answer
// is taken to be for m_MapId, and map 0 is dropped.
void MiniMapProxy::handleResponseGetBigMapInfo(const pb::ResponseGetBigMapInfo& response) {
    int mapId = m_MapId;
    if (!m_AskedMaps.empty()) {
        mapId = m_AskedMaps.front();
        m_AskedMaps.pop_front();
    }
    if (mapId == 0) return;
    m_MapInfos[mapId] = response;
    if (mapId == m_MapId) RefreshMiniMapInfo(mapId);
}

// The default instance lives as long as the program, so the reference stays valid for an unknown
// map too. Its empty lists make the index checks and searches of the callers fail without a
// separate test.
const MiniMapProxy::stMapInfo& MiniMapProxy::InfoOf(int mapId) const {
    const auto found = m_MapInfos.find(mapId);
    return found == m_MapInfos.end() ? stMapInfo::default_instance() : found->second;
}

const pb::BigMapNpcInfo* MiniMapProxy::GetMapNpcInfo(int mapId, int npcId) const {
    return FindIn(InfoOf(mapId).npc_list(), npcId, &pb::BigMapNpcInfo::npcid);
}

const pb::BigMapMonsterInfo* MiniMapProxy::GetMapMonsterInfo(int mapId, int monsterId) const {
    return FindIn(InfoOf(mapId).monster_list(), monsterId, &pb::BigMapMonsterInfo::monid);
}

const pb::BigMapJumpPointInfo* MiniMapProxy::GetMapJumpPointInfo(int mapId, int targetMapId) const {
    return FindIn(InfoOf(mapId).jumppoint_list(), targetMapId, &pb::BigMapJumpPointInfo::map_id);
}

// The window

void MiniMapProxy::UI_Main_MiniMap() {
    if (m_Picture.empty() || UIAdmin::IsVisible<MiniMapPanel>()) return;
    MiniMapPanel* panel = UIAdmin::SetVisible<MiniMapPanel>(true);
    panel->SetMiniMapTexture(m_Picture);
    panel->SetMapName(BigMapProxy::Instance()->GetCurrentMapTitle());
    panel->SetHomeVisible(!GameAdmin::Instance()->IsMainCityMap());
    panel->ResetMapInfos(0);
    m_FollowLead = true;
    RefreshMiniMapLeadPosition();
    Req_GetBigMapInfo(GameAdmin::Instance()->GetCurrentMapId());
}

void MiniMapProxy::UI_MiniMap_Exit() {
    UIAdmin::SetVisible<MiniMapPanel>(false);
}

void MiniMapProxy::UI_MiniMap_Home() {
    SceneProxy::Instance()->Req_GetGoHomeMoney();
}

void MiniMapProxy::RefreshMiniMapInfo(int mapId) {
    MiniMapPanel* panel = UIAdmin::ShownPanel<MiniMapPanel>();
    if (!panel) return;
    const stMapInfo& info = InfoOf(mapId);
    panel->ResetMapInfos(info.npc_list_size() + info.monster_list_size() + info.jumppoint_list_size());

    int nextRow = 0;
    // The label's distance is in pixels but positions are fractions: on a picture 400 high, 20
    // becomes 0.05. The lower bound of 1 guards against a picture without height.
    const Point rise{0, kLabelRise / std::max(1.0f, panel->GetPictureSize().height)};
    // The value is what a click on the row sends back. For NPCs and monsters it is the index in
    // the server's list, not the row, as the two part when an entry without a table row is
    // skipped; for exits it is the id of the map they lead to.
    const auto show = [&](const Marking& marking, const auto& entry, StringArg name, int value) {
        const Point fraction = FractionOf(CornerOf(entry.x(), entry.y()));
        panel->SetMapInfo(nextRow++, name, marking.color, value, marking.type);
        panel->AddLabel(name, marking.color, fraction + rise);
        panel->AddTag(marking.tag, fraction);
    };
    for (int i = 0; i < info.npc_list_size(); ++i) {
        if (const auto* npc = NpcReader::Find(info.npc_list(i).npcid()))
            show(kNpc, info.npc_list(i), npc->name.c_str(), i);
    }
    for (int i = 0; i < info.monster_list_size(); ++i) {
        if (const auto* kind = MonsterReader::Find(info.monster_list(i).monid())) {
            show(kMonster, info.monster_list(i), UtilityHelper::format("%s(lv.%d)", kind->name, kind->level), i);
        }
    }
    for (const pb::BigMapJumpPointInfo& exit : info.jumppoint_list()) {
        if (const auto* map = MapReader::Find(exit.map_id())) show(kExit, exit, map->name.c_str(), map->id);
    }
}

// Does nothing while the window is closed or there is no lead. The tag is moved and turned each
// time, but the picture scrolls only while it follows the lead.
void MiniMapProxy::RefreshMiniMapLeadPosition() {
    MiniMapPanel* panel = UIAdmin::ShownPanel<MiniMapPanel>();
    const IUnit* lead = panel ? LeadController::Instance()->GetLeadChar() : nullptr;
    if (!lead) return;
    const Point fraction = FractionOf(lead->GetMapPos());
    panel->SetRoleTagPosition(fraction, kDegreesPerFacing * static_cast<int>(lead->GetAnimationDirection()));
    if (!m_FollowLead) return;
    const Size picture = panel->GetPictureSize(), view = panel->GetViewSize();
    // Puts the lead in the middle of the view. These are offsets in the units of the sizes, not
    // percentages: a view 400 wide on a picture 1000 wide gives 200 - 500 = -300 at fraction 0.5.
    // At 0.1 the result would be 100, and the cap at 0 keeps a gap from opening at that edge.
    panel->SetMapPositionPercent({std::min(0.0f, view.width / 2 - picture.width * fraction.x),
                                  std::min(0.0f, view.height / 2 - picture.height * fraction.y)});
}

// Walking from the window

void MiniMapProxy::UI_MiniMap_Click_Map(const VekMVC::Notification& note) {
    m_FollowLead = true;
    const Point fraction = *static_cast<const Point*>(note.getBody());
    const Size map = MapData::Instance()->GetMapContentSize();
    const Point target{map.width * fraction.x, map.height * fraction.y};
    LeadController::Instance()->TouchTileMap(MapData::Instance()->GetTileAt(target), target);
}

// The walk is given id(), whereas npcid() is the number used for the name table and by
// GetMapNpcInfo.
void MiniMapProxy::UI_MiniMap_Click_Info_Npc(const VekMVC::Notification& note) {
    m_FollowLead = true;
    const int index = Vek::PtrToInt(note.getBody());
    IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (!lead || index < 0 || index >= InfoOf(m_MapId).npc_list_size()) return;
    const pb::BigMapNpcInfo& npc = InfoOf(m_MapId).npc_list(index);
    lead->SwitchMoveToNPCBehave(npc.id(), CornerOf(npc.x(), npc.y()));
}

// Before the lists have come the size is 0, so any index is turned away.
void MiniMapProxy::UI_MiniMap_Click_Info_Monster(const VekMVC::Notification& note) {
    m_FollowLead = true;
    const int index = Vek::PtrToInt(note.getBody());
    const auto& monsters = InfoOf(m_MapId).monster_list();
    if (index >= 0 && index < monsters.size()) WalkToTile(monsters[index].x(), monsters[index].y());
}

// The body is the id of the destination map, so the exit is searched for rather than indexed.
void MiniMapProxy::UI_MiniMap_Click_Info_JumpPoint(const VekMVC::Notification& note) {
    m_FollowLead = true;
    if (const auto* exit = GetMapJumpPointInfo(m_MapId, Vek::PtrToInt(note.getBody())))
        WalkToTile(exit->x(), exit->y());
}

// Sets out from where the lead stands now; without a lead the click has no effect.
void MiniMapProxy::WalkToTile(int column, int row) {
    if (const IUnit* lead = LeadController::Instance()->GetLeadChar()) {
        UnitAdmin::Instance()->DoMove(lead->GetKey(), lead->GetMapPos(), CornerOf(column, row));
    }
}
