/*
 * Runs the life of monsters: they appear in their lairs, wander, fight, fall and, outside
 * dungeons, return. OnTick cuts time into short steps, and Step drives each monster by its state,
 * its foe and `wait`, one countdown that serves as rest, reaction time, cooldown, grave time and
 * respawn time. Blows from characters enter through AfterStruck, which gives the monster a foe or
 * lets it fall. Movement follows a route stored backwards, with the next waypoint last and the
 * goal first; WalkTo and Halt change it and tell the clients.
 */
#include "Server/Rules/MonsterRules.h"

#include <algorithm>

#include "Server/Rules/DropRules.h"
#include "Server/Rules/FightRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

/// Far above the characters' ids.
constexpr int kFirstId = 1'000'000;

// In seconds.
constexpr double kStep = 0.1;
// Caps the catching up after a long pause at about 600 steps for each monster.
constexpr double kLongestTick = 60;
constexpr float kReactionTime = 0.6f;
constexpr float kChaseInterval = 0.4f;
constexpr int kShortestRest = 4;
constexpr int kLongestRest = 10;
constexpr float kGraveTime = 3;
constexpr float kRespawnTime = 6;
/// For which one that only fights back follows a foe outside its lair after the last blow.
constexpr float kGrudge = 3;

// In pixels.
constexpr float kNoticeDistance = 180;
constexpr float kLeash = 640;
constexpr float kShortLeash = 200;
constexpr float kElbowRoom = 120;

constexpr int kTriesForRoom = 8;

// Level 3 on difficulty 1 gives (1 + 0.35 * 2) * (1 + 2) = 5.1; level 1 on difficulty 0 gives 1.
float StrengthOf(const Challenge& challenge) {
    return (1 + 0.35f * (challenge.level - 1)) * (1 + 2 * challenge.difficulty);
}

// Clamping finds the nearest point of the area, so the distance is 0 inside it. From an area
// between (0, 0) and (100, 100), the point (130, 140) is 50 away.
float DistanceFrom(Engine::Rect area, Point point) {
    return point.DistanceTo(
        {std::clamp(point.x, area.MinX(), area.MaxX()), std::clamp(point.y, area.MinY(), area.MaxY())});
}

// Distance left over at a waypoint is spent on the next stretch. With 10 to go, a waypoint 4 away
// and the next one 20 beyond it, the monster passes the first and ends 6 along the second stretch.
void Walk(Monster& monster, float distance) {
    for (; !monster.route.empty(); monster.route.pop_back()) {
        const Point way = monster.route.back() - monster.position;
        if (way.Length() > distance) {
            monster.position += way.Normalized() * distance;
            return;
        }
        distance -= way.Length();
        monster.position = monster.route.back();
    }
}

template <class News>
News At(const Monster& monster, Point point) {
    News news;
    news.set_id(monster.id);
    news.set_x(static_cast<int>(point.x));
    news.set_y(static_cast<int>(point.y));
    return news;
}

}  // namespace

MonsterRules::MonsterRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()), m_LastId(kFirstId) {}

// Birth and death

void MonsterRules::OnMapLoaded(Character& character) {
    Instance* instance = m_World.InstanceOf(character);
    if (!instance) return;
    // The first character to load the map fills the lairs. Fallen monsters stay in the list, so a
    // cleared map is not filled again by the next one to load it.
    if (instance->monsters.empty()) {
        for (const MapLayout::Lair& lair : instance->map.Lairs()) {
            for (int made = 0; made < lair.count; ++made) Add(*instance, lair.monsterId, lair.area);
        }
    }
    pb::NotifyCreateMonster living;
    for (const Monster& monster : instance->monsters) {
        // Those that are down are left out; if they return, Decay announces them.
        if (monster.IsAlive()) *living.add_mon_list() = Describe(monster);
    }
    m_Game.Send(character, pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_MONSTER, living);
}

Monster* MonsterRules::Summon(Instance& instance, int kind, Point position) {
    // A lair without size makes each random offset 0, so the monster appears at the position
    // itself, or on walkable ground near it. Its leash is measured from there as well.
    Monster* monster = Add(instance, kind, {position, {}});
    if (!monster) return nullptr;
    pb::NotifyCreateMonster news;
    *news.add_mon_list() = Describe(*monster);
    m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CREATE_MONSTER, news);
    return monster;
}

Monster* MonsterRules::Add(Instance& instance, int kind, Engine::Rect lair) {
    const Store::MonsterInfo* row = m_Game.Table<Store::MonsterInfo>().Item(kind);
    if (!row) return nullptr;
    Monster& monster = instance.monsters.emplace_back(Breed(*row, StrengthOf(instance.challenge)));
    // One counter serves all instances, and a monster keeps its id when it respawns.
    monster.id = ++m_LastId;
    monster.lair = lair;
    Spawn(instance, monster);
    return &monster;
}

// Serves both birth and return, so health is filled here from the stats that were fixed at birth.
void MonsterRules::Spawn(const Instance& instance, Monster& monster) {
    monster.state = Monster::State::Alive;
    monster.hp = monster.stats.maxHp;
    monster.position = SpotFor(instance, monster);
    // The random wait keeps monsters that appear together from all setting off at the same moment.
    monster.wait = m_Game.Random(1, kLongestRest);
}

Point MonsterRules::SpotFor(const Instance& instance, const Monster& monster) {
    Point spot;
    // `spot` is captured by reference, so each try tests the new place. A monster on its way
    // counts as standing at its goal, which keeps two from heading for the same place.
    const auto crowds = [&](const Monster& other) {
        const Point place = other.route.empty() ? other.position : other.route.front();
        return &other != &monster && other.IsAlive() && place.DistanceTo(spot) < kElbowRoom;
    };
    for (int tries = 0; tries < kTriesForRoom; ++tries) {
        spot = monster.lair.origin + Point{m_Game.Random(0, static_cast<int>(monster.lair.size.width)),
                                           m_Game.Random(0, static_cast<int>(monster.lair.size.height))};
        const Tile tile = instance.map.TileAt(spot);
        // The nearest walkable tile may lie outside the lair.
        if (!instance.map.IsWalkable(tile)) spot = instance.map.CenterOf(instance.map.WalkableNear(tile));
        // When all eight tries are crowded the last spot is used anyway, since a small lair may
        // have no free room.
        if (std::none_of(instance.monsters.begin(), instance.monsters.end(), crowds)) break;
    }
    return spot;
}

// Expects the damage to have been taken off already. A monster that has a foe keeps it, whoever
// strikes next; the blow then only renews `lastStruck`, which IsLetGo reads.
void MonsterRules::AfterStruck(Instance& instance, Monster& monster, Character& attacker) {
    if (monster.hp <= 0) return Fall(instance, monster, attacker);
    monster.lastStruck = m_Game.GetClock().Now();
    if (monster.foe) return;
    monster.foe = &attacker;
    monster.wait = kReactionTime;
    Halt(instance, monster);
}

void MonsterRules::Fall(Instance& instance, Monster& monster, Character& killer) {
    // Halting comes first, so the clients learn where the monster stopped before they hear of its
    // death.
    Halt(instance, monster);
    monster.state = Monster::State::Fallen;
    monster.foe = nullptr;
    monster.wait = kGraveTime;

    pb::NotifyMonsterDead death;
    death.set_id(monster.id);
    death.set_exp(monster.exp);
    death.set_attacker_id(killer.id);
    m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_MONSTER_DEAD, death);
    m_Game.Get<DropRules>().Reward(instance, monster, killer);
    m_Game.GiveExp(killer, monster.exp);
    m_Game.Raise(&Events::OnMonsterKilled, killer, monster.kind);

    // The list keeps the fallen, so a map with 12 monsters is cleared by the twelfth fall, and a
    // summoned monster raises the number needed. The event then goes to everyone in the instance,
    // not just to the killer.
    if (++instance.kills != instance.monsters.size() || !instance.IsPrivate()) return;
    for (Character* victor : m_World.CharactersIn(instance)) {
        m_Game.Raise(&Events::OnMapCleared, *victor, instance.challenge);
    }
}

// Reached when the wait of a monster that is not alive has run out. It disappears 3 seconds after
// its fall and, outside dungeons, returns 6 seconds later. In a dungeon it stays gone, and further
// calls do nothing.
void MonsterRules::Decay(Instance& instance, Monster& monster) {
    if (monster.state == Monster::State::Fallen) {
        monster.state = Monster::State::Gone;
        monster.wait = kRespawnTime;
        pb::NotifyMonsterDisappear news;
        news.set_id(monster.id);
        m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_MONSTER_DISAPPEAR, news);
        // A client that was still loading when the monster fell has kept its record.
        pb::NotifyRemoveMonster removal;
        removal.add_id_list(monster.id);
        m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_MONSTER, removal);
    } else if (!instance.IsDungeon()) {
        Spawn(instance, monster);
        pb::NotifyMonsterRevive news;
        *news.mutable_moninfo() = Describe(monster);
        m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_MONSTER_REVIVE, news);
    }
}

// Behaviour

void MonsterRules::OnTick(double seconds) {
    for (const std::shared_ptr<Instance>& instance : m_World.ActiveInstances()) {
        // A tick of 0.25 seconds becomes steps of 0.1, 0.1 and 0.05. Short steps let several waits
        // run out within one long tick, where a single step would act only once.
        for (double left = std::min(seconds, kLongestTick); left > 0; left -= kStep) {
            for (Monster& monster : instance->monsters) Step(*instance, monster, std::min(left, kStep));
        }
    }
}

void MonsterRules::Step(Instance& instance, Monster& monster, float seconds) {
    monster.wait -= seconds;
    if (!monster.IsAlive()) {
        if (monster.wait <= 0) Decay(instance, monster);
        return;
    }
    Walk(monster, monster.stats.moveSpeed * seconds);
    // Looked for even during a rest: ChooseFoe sets the wait to 0, so the fight begins in this
    // same step.
    if (monster.aggressive && !monster.foe) ChooseFoe(instance, monster);
    if (monster.wait > 0) return;
    if (monster.foe) return Fight(instance, monster);

    // The rest is counted from setting off, so the time spent walking is part of it.
    monster.wait = m_Game.Random(kShortestRest, kLongestRest);
    WalkTo(instance, monster, SpotFor(instance, monster));
}

// Takes the first character in the list who qualifies, not the nearest one.
void MonsterRules::ChooseFoe(Instance& instance, Monster& monster) {
    for (Character* character : m_Game.Characters()) {
        const Point position = PositionOf(*character);
        if (position.DistanceTo(monster.position) > kNoticeDistance || character->resident) continue;
        if (m_World.InstanceOf(*character) != &instance || IsDead(*character) || IsProtected(*character)) continue;
        // The same limit as in Fight, so that it does not pick a foe whom it would have to let go
        // at once.
        if (DistanceFrom(monster.lair, position) > kLeash) continue;
        monster.foe = character;
        monster.wait = 0;
        return;
    }
}

// Needs a foe. The foe may have left, died or gone too far since the last step, so all of that is
// checked before each move.
void MonsterRules::Fight(Instance& instance, Monster& monster) {
    Character& foe = *monster.foe;
    const Point target = PositionOf(foe);
    const Store::SkillInfo* skill = m_Game.Table<Store::SkillInfo>().Item({monster.skillId, 1});
    const bool lost = m_World.InstanceOf(foe) != &instance || IsDead(foe) ||
                      DistanceFrom(monster.lair, target) > kLeash || IsLetGo(monster, target);
    if (lost || !skill) return GiveUp(instance, monster);

    if (monster.position.DistanceTo(target) <= skill->range) {
        Halt(instance, monster);
        // The table holds milliseconds: 1500 gives a wait of 1.5 seconds until the next strike.
        monster.wait = skill->cooldownMs / 1000.0f;
        return m_Game.Get<FightRules>().Strike(instance, monster, *skill, foe);
    }
    monster.wait = kChaseInterval;
    // The route is kept while its goal is still within range of the foe, which saves a new search
    // and notice at each check.
    if (!monster.route.empty() && monster.route.front().DistanceTo(target) <= skill->range) return;
    // Aims for the monster's own side of the foe at three quarters of the range, 60 pixels for a
    // range of 80, so that a small move of the foe does not put it out of reach. If that place
    // cannot be reached, the foe's own position is tried.
    const Point withinReach = target + (monster.position - target).Normalized() * (skill->range * 0.75f);
    if (!WalkTo(instance, monster, withinReach) && !WalkTo(instance, monster, target)) GiveUp(instance, monster);
}

// One that only fights back does not hunt a foe who has walked off: whoever goes on striking it from afar, it follows.
bool MonsterRules::IsLetGo(const Monster& monster, Point foe) const {
    // Struck 2 seconds ago, the monster follows up to the long leash; once 3 seconds have passed,
    // a foe more than 200 pixels from the lair is let go.
    const bool struckLately = m_Game.GetClock().Now() - monster.lastStruck < kGrudge;
    return !monster.aggressive && !struckLately && DistanceFrom(monster.lair, foe) > kShortLeash;
}

void MonsterRules::GiveUp(Instance& instance, Monster& monster) {
    monster.foe = nullptr;
    // Full health is restored, so a monster cannot be worn down by luring it beyond its leash
    // again and again.
    monster.hp = monster.stats.maxHp;
    monster.wait = kShortestRest;
    pb::NotifySceneUpdateMonsterProperty healed;
    healed.set_id(monster.id);
    healed.set_curhp(monster.hp);
    healed.set_maxhp(monster.stats.maxHp);
    m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_SCENE_UPDATE_MONSTER_PROPERTY, healed);
    WalkTo(instance, monster, SpotFor(instance, monster));
}

// False when there is no way or the monster is there already; the route it had then stays as it
// was.
bool MonsterRules::WalkTo(const Instance& instance, Monster& monster, Point goal) {
    std::vector<Point> route = instance.map.Route(monster.position, goal);
    if (route.empty() || goal == monster.position) return false;
    monster.route = std::move(route);
    // The clients are sent the goal alone, not the waypoints.
    m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_SCENE_MONSTER_MOVE, At<pb::NotifyMonsterMove>(monster, goal));
    return true;
}

void MonsterRules::Halt(const Instance& instance, Monster& monster) {
    // A monster that stands still causes no notice, so callers need not check whether it is
    // moving.
    if (monster.route.empty()) return;
    monster.route.clear();
    m_World.SendTo(instance, pb::MSG_GAMEDATA, pb::OP_SCENE_MONSTER_STOP_MOVE,
                   At<pb::NotifyMonsterStopMove>(monster, monster.position));
}

}  // namespace Server
