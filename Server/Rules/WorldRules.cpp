/*
 * Keeps each character's place in the world and tells the other players there about it. Each
 * character carries a `Presence` with the instance it belongs to, and `InstanceOf` is the way to
 * it for a character on a map. A change of map runs in two halves: `Transfer` takes the character
 * out of the old instance and announces the new map, then `OnMapLoaded` shows it the surroundings
 * and shows it to the others. Moves go through `StepTo`, which may itself start such a change at a
 * jump point. Layouts and shared instances are kept for good, private instances only as long as
 * somebody holds them.
 */
#include "Server/Rules/WorldRules.h"

#include <algorithm>

#include "Server/Residents.h"

namespace Server {
namespace {

constexpr int kStanding = -1;
constexpr int kStrollRadius = 96;
constexpr int kStrollPause = 9;

struct Presence {
    std::shared_ptr<Instance> instance;  ///< Kept while offline, so that a re-join finds the same dungeon.
    Point goal;                          ///< Zero unless walking to a point.
    int direction = kStanding;
    // Written by `Transfer` on leaving a shared instance; until then the defaults lead home.
    int previousMap = kHomeMap;
    Point previousPosition{kHomeX, kHomeY};

    void Stand() {
        goal = {};
        direction = kStanding;
    }
};

// Drops the fraction, so 10.9 is stored as 10.
void Place(Character& character, Point position) {
    character.base.set_x(static_cast<int>(position.x));
    character.base.set_y(static_cast<int>(position.y));
}

template <class Info>
void AddLooks(const Character& character, Info& info) {
    for (const pb::ItemData& item : character.records.avatar_items()) info.add_looks(item.item_id());
}

}  // namespace

Point PositionOf(const Character& character) {
    return {character.base.x(), character.base.y()};
}

int FunctionOfNpc(int npcId) {
    constexpr int kMerchant = 2, kScout = 10;
    constexpr int kDialog = 0, kShop = 1, kWorldMap = 10;
    return npcId == kMerchant ? kShop : npcId == kScout ? kWorldMap : kDialog;
}

WorldRules::WorldRules(Game& game) : Feature(game) {
    Handle(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, &WorldRules::OnMove);
    Handle(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, &WorldRules::OnStop);
}

// A layout that fails to load is remembered as an empty entry and not tried again. Instances refer
// to the layouts in this map, which works because a `std::map` does not move its elements and none
// is erased.
const MapLayout* WorldRules::Layout(int mapId) {
    const Store::MapInfo* row = m_Game.Table<Store::MapInfo>().Item(mapId);
    if (!row) return nullptr;
    const auto [entry, isNew] = m_Layouts.try_emplace(mapId);
    if (isNew) entry->second = MapLayout::Load(*row);
    return entry->second ? &*entry->second : nullptr;
}

// Shared instances are found by map id alone, whatever the challenge says. A private one is new at
// each call and is not recorded here, so it lives only while a caller or a `Presence` holds it.
std::shared_ptr<Instance> WorldRules::Open(const Challenge& challenge) {
    if (m_SharedInstances.contains(challenge.mapId)) return m_SharedInstances[challenge.mapId];
    const MapLayout* map = Layout(challenge.mapId);
    if (!map) return nullptr;
    auto instance = std::make_shared<Instance>(Instance{*map, challenge});
    if (!instance->IsPrivate()) m_SharedInstances[challenge.mapId] = instance;
    return instance;
}

Instance* WorldRules::InstanceOf(Character& character) {
    if (!character.onMap) return nullptr;
    std::shared_ptr<Instance>& instance = character.State<Presence>().instance;
    // Covers a character without an instance yet, or with one of another map. A private map opened
    // this way gets the default challenge, level 1 and difficulty 0. The result is still null when
    // the map has no layout.
    if (!instance || instance->map.Id() != character.base.mapid()) instance = Open({character.base.mapid()});
    return instance.get();
}

std::vector<Character*> WorldRules::CharactersIn(const Instance& instance) {
    std::vector<Character*> present = m_Game.CharactersOn(instance.map.Id());
    // Several parties may be in separate instances of one map, so sharing the map id is not
    // enough.
    std::erase_if(present, [&](Character* character) { return InstanceOf(*character) != &instance; });
    return present;
}

// Residents do not keep an instance active. Each instance is listed once, however many players it
// has, and the shared pointers keep it alive for the caller even if the last player leaves
// meanwhile.
std::vector<std::shared_ptr<Instance>> WorldRules::ActiveInstances() {
    std::vector<std::shared_ptr<Instance>> active;
    for (Character* character : m_Game.Characters()) {
        if (character->resident || !InstanceOf(*character)) continue;
        const std::shared_ptr<Instance>& instance = character->State<Presence>().instance;
        if (std::find(active.begin(), active.end(), instance) == active.end()) active.push_back(instance);
    }
    return active;
}

void WorldRules::SendTo(const Instance& instance, int type, int op, const Message& message, const Character* except) {
    for (const Character* character : CharactersIn(instance)) {
        if (character != except) m_Game.Send(*character, type, op, message);
    }
}

pb::MapCharInfo WorldRules::Describe(Character& character) const {
    const Presence& presence = character.State<Presence>();
    pb::MapCharInfo info;
    info.set_id(character.id);
    info.set_name(character.Name());
    info.set_level(character.Level());
    info.set_country(character.base.country());
    info.set_race(character.base.race());
    info.set_curhp(character.Data().hp());
    info.set_maxhp(character.stats.maxHp);
    info.set_curmp(character.Data().mp());
    info.set_maxmp(character.stats.maxMp);
    info.set_x(character.base.x());
    info.set_y(character.base.y());
    info.set_tx(static_cast<int>(presence.goal.x));
    // With the goal or the direction, a client that meets the character halfway can show it
    // walking on.
    info.set_ty(static_cast<int>(presence.goal.y));
    info.set_direction(presence.direction);
    info.set_move_speed(character.stats.moveSpeed);
    info.set_state(IsDead(character) ? pb::OBJ_STATE_DEATH : pb::OBJ_STATE_NORMAL);
    AddLooks(character, info);
    *info.mutable_skill_buffs() = character.records.skill_buffs();
    return info;
}

// Coming and going

bool WorldRules::Teleport(Character& character, int mapId, std::optional<Point> position) {
    // Naming only the map means the default challenge, and a new instance each time if the map is
    // a private one.
    const std::shared_ptr<Instance> instance = Open({mapId});
    if (!instance || IsDead(character)) return false;
    Transfer(character, instance, position.value_or(instance->map.Start()));
    return true;
}

// Opens the instance once, before the loop, so that the whole party meets in the same one. False
// when the map is unknown or no member could go; a private instance that nobody entered then
// vanishes.
bool WorldRules::Enter(const std::vector<Character*>& party, const Challenge& challenge) {
    const std::shared_ptr<Instance> instance = Open(challenge);
    bool entered = false;
    for (Character* member : party) {
        if (!instance || member->resident || IsDead(*member)) continue;
        Transfer(*member, instance, instance->map.Start());
        entered = true;
    }
    return entered;
}

void WorldRules::SendHome(Character& character) {
    Teleport(character, kHomeMap, Point{kHomeX, kHomeY});
}

void WorldRules::SendBack(Character& character) {
    const Presence& presence = character.State<Presence>();
    const MapLayout* map = Layout(presence.previousMap);
    if (!map) return;
    // Whoever left through a jump point was standing on it, and the first step there would take
    // them away again. The start of the map serves instead.
    Teleport(character, map->Id(), map->JumpAt(presence.previousPosition) ? map->Start() : presence.previousPosition);
}

// The order matters: the old place is noted before the position is overwritten, and the others are
// told while `presence.instance` is still the old instance.
void WorldRules::Transfer(Character& character, std::shared_ptr<Instance> instance, Point position) {
    Presence& presence = character.State<Presence>();
    // Going from one private instance to another keeps the older note, so `SendBack` still leads
    // to a shared map. Moving within the same instance does not count as leaving.
    if (presence.instance && !presence.instance->IsPrivate() && presence.instance != instance) {
        presence.previousMap = character.base.mapid();
        presence.previousPosition = PositionOf(character);
    }
    // From here `InstanceOf` gives null, so the character is not among those told of its own
    // removal, and its moves are ignored until it is on a map again.
    character.onMap = false;
    Withdraw(character);
    character.base.set_mapid(instance->map.Id());
    Place(character, position);
    // Lets go of the old instance; a private one ends here if nobody else holds it.
    presence.instance = std::move(instance);

    pb::NotifyCharChangeMap change;
    change.set_map_id(character.base.mapid());
    change.set_map_x(character.base.x());
    change.set_map_y(character.base.y());
    m_Game.Send(character, pb::MSG_GAMEDATA, pb::OP_CHAR_CHANGE_MAP, change);
}

void WorldRules::OnMapLoaded(Character& character) {
    const Instance* instance = InstanceOf(character);
    if (!instance) return;
    // The newcomer gets the surroundings first; its own entry goes only to the others.
    ShowMap(character, *instance);

    pb::NotifyCreateChar newcomer;
    *newcomer.add_char_list() = Describe(character);
    SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, newcomer, &character);
}

void WorldRules::ShowMap(Character& character, const Instance& instance) {
    pb::NotifyCreateChar others;
    for (Character* other : CharactersIn(instance)) {
        if (other != &character) *others.add_char_list() = Describe(*other);
    }
    m_Game.Send(character, pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_CHAR, others);

    pb::NotifyCreateNpc npcs;
    for (const MapLayout::Npc& npc : instance.map.Npcs()) {
        pb::MapNpcInfo& info = *npcs.add_npc_list();
        info.set_id(npc.id);
        info.set_npcid(npc.id);
        info.set_x(static_cast<int>(npc.position.x));
        info.set_y(static_cast<int>(npc.position.y));
        info.set_func(FunctionOfNpc(npc.id));
    }
    m_Game.Send(character, pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_NPC, npcs);

    pb::NotifyCreateJumpPoint jumps;
    for (const MapLayout::Jump& jump : instance.map.Jumps()) {
        pb::JumpPoint& point = *jumps.add_point_list();
        point.set_map_x(static_cast<int>(jump.position.x));
        point.set_map_y(static_cast<int>(jump.position.y));
        point.set_target_mapid(jump.mapId);
    }
    m_Game.Send(character, pb::MSG_GAMEDATA, pb::OP_CREATE_JUMP_POINT, jumps);
}

void WorldRules::OnLeft(Character& character) {
    Withdraw(character);
}

// Leaves `presence.instance` set: `Transfer` replaces it afterwards, and a character who goes
// offline needs it to come back.
void WorldRules::Withdraw(Character& character) {
    Presence& presence = character.State<Presence>();
    presence.Stand();
    pb::NotifyRemoveChar removal;
    removal.add_id_list(character.id);
    if (presence.instance) SendTo(*presence.instance, pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_CHAR, removal);
}

// What others see of a character

void WorldRules::OnStatsChanged(Character& character) {
    ShowCondition(character, /*withLooks=*/true);
}

void WorldRules::OnPropertyChanged(Character& character, int property) {
    if (property != pb::ECurrentHP) return;
    // The dead do not walk: without this, `Describe` would go on giving the old goal to newcomers.
    if (IsDead(character)) character.State<Presence>().Stand();
    ShowCondition(character, /*withLooks=*/false);
}

void WorldRules::ShowCondition(Character& character, bool withLooks) {
    if (!character.onMap) return;
    pb::NotifySceneUpdateCharProperty update;
    update.set_id(character.id);
    update.set_level(character.Level());
    update.set_curhp(character.Data().hp());
    update.set_maxhp(character.stats.maxHp);
    update.set_move_speed(character.stats.moveSpeed);
    if (withLooks) {
        AddLooks(character, update);
        // An empty list would leave the last look on; an item that does not exist takes it off.
        if (update.looks().empty()) update.add_looks(0);
    }
    for (Character* other : m_Game.CharactersOn(character.base.mapid())) {
        // The character's own client is left out, and so are parties in another instance of the
        // same map.
        if (other == &character || other->resident || InstanceOf(*other) != InstanceOf(character)) continue;
        m_Game.Send(*other, pb::MSG_GAMEDATA, pb::OP_SCENE_UPDATE_CHAR_PROPERTY, update);
    }
}

// Walking

void WorldRules::OnMove(Character& walker, const pb::MsgCharMove& request) {
    const Instance* instance = InstanceOf(walker);
    const Point point{request.x(), request.y()};
    if (!instance || IsDead(walker) || !instance->map.Contains(point)) return;

    const bool steered = request.move_type() == pb::MOVE_TYPE_JOYSTICK;
    // A move without broadcast only records how far the walker has come. Goal and direction stay,
    // and the others hear nothing.
    if (!request.broadcast()) {
        StepTo(walker, point);
        return;
    }
    // A joystick move carries the present position, a click the goal, so only the former is
    // stepped to. After a jump the old instance may no longer exist, so nothing below may use it.
    if (steered && !StepTo(walker, point)) return;

    Presence& presence = walker.State<Presence>();
    presence.goal = steered ? Point{} : point;
    presence.direction = steered ? request.direction() : kStanding;
    pb::MsgCharMove news = request;
    // Replaces whatever id and speed the client sent with the server's own.
    news.set_id(walker.id);
    news.set_speed(walker.stats.moveSpeed);
    SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, news, &walker);
}

void WorldRules::OnStop(Character& walker, const pb::MsgCharStopMove& request) {
    const Instance* instance = InstanceOf(walker);
    // `StepTo` comes last because it moves the walker. If it ends in a jump, `Transfer` has
    // already told the others, and no stop is sent.
    if (!instance || IsDead(walker) || !StepTo(walker, {request.x(), request.y()})) return;
    walker.State<Presence>().Stand();
    pb::MsgCharStopMove news = request;
    news.set_id(walker.id);
    SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_STOP_MOVE, news, &walker);
}

// The walker must have an instance; both callers check that first.
bool WorldRules::StepTo(Character& walker, Point position) {
    const MapLayout& map = InstanceOf(walker)->map;
    if (!map.Contains(position)) return false;
    // Comes before the jump, so that `Transfer` notes the jump point as the previous position.
    Place(walker, position);

    const MapLayout::Jump* jump = map.JumpAt(position);
    const MapLayout* beyond = jump ? Layout(jump->mapId) : nullptr;
    // The destination is a tile of the other map, so that map's tile size turns it into a point.
    // When the other map cannot be loaded, the walker simply stands on the jump point and the step
    // counts.
    return !(beyond && Teleport(walker, beyond->Id(), beyond->CenterOf(jump->destination)));
}

void WorldRules::OnWorldReady() {
    for (const char* name : {Resident::kCorwin, Resident::kEmrys}) {
        // Both residents must exist by now.
        Character& resident = *m_Game.FindCharacter(name);
        Stroll(resident, PositionOf(resident));
    }
}

// Sets a timer that renews itself. It holds the resident by reference, so the character must
// outlive the clock's timers.
void WorldRules::Stroll(Character& resident, Point home) {
    m_Game.GetClock().After(m_Game.Random(kStrollPause, 2 * kStrollPause), [this, &resident, home] {
        // Renewed first, so that an outing skipped below does not end the strolling. The same
        // `home` is passed on, which keeps the resident from drifting: with home at x 500, each
        // goal lies between 404 and 596, at the same height.
        Stroll(resident, home);
        const Instance* instance = InstanceOf(resident);
        const Point goal = home + Point{m_Game.Random(-kStrollRadius, kStrollRadius), 0};
        if (!instance || !instance->map.IsWalkable(instance->map.TileAt(goal))) return;

        Place(resident, goal);
        pb::MsgCharMove news;
        news.set_id(resident.id);
        news.set_x(resident.base.x());
        news.set_y(resident.base.y());
        news.set_move_type(pb::MOVE_TYPE_CLICK);
        SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, news);
    });
}

}  // namespace Server
