/*
 * Builds a crowded scene in the running game and times its frames. The constructor launches the
 * client, creates the characters before the hero enters, then travels to the mosaic map;
 * AddMonsters can follow any number of times. Run only switches the timing on and lets the player
 * run: the samples are taken in BeforeFrame, where each call closes the frame before it and opens
 * the next. All places come from one generator with a fixed seed, so the order of calls decides
 * where everyone stands.
 */
#include "Bench/Crowd.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "App/GameAdmin.h"
#include "Engine/Scene/Director.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Rules/MonsterRules.h"
#include "Server/Rules/WorldRules.h"

namespace Bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMonsterKinds[] = {1001, 1002, 1003};
constexpr int kRaces = 6;
/// Half the view, less a margin, in map pixels.
constexpr float kHalfWidth = 440, kHalfHeight = 280;
constexpr int kFramesBetweenWalks = 20;
constexpr int kWalkersAtATime = 5;
constexpr int kFramesEachWay = 90;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

double Crowd::Times::Mean() const {
    return frames.empty() ? 0 : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

double Crowd::Times::Quantile(double q) const {
    if (frames.empty()) return 0;
    std::vector<double> sorted = frames;
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::lround(q * (sorted.size() - 1)));
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

Crowd::Crowd(int mapSize, int characters) : m_Content(mapSize) {
    auto start = Clock::now();
    Launch({960, 640}, m_Content.Path());
    WaitUntil([] { return IsShown("Login/loginbk/go"); });
    m_LoginScreenSeconds = SecondsSince(start);

    auto& world = GetGame().Get<Server::WorldRules>();
    // Must be set before the first Spot(), which picks places around it.
    m_Home = world.Layout(MosaicContent::kMapId)->Start();
    for (int index = 0; index < characters; ++index) {
        const Server::NewCharacter wanted{
            .name = fmt::format("Rover{}", index), .race = index % kRaces, .level = 1 + index % 40};
        Server::Character& walker = GetGame().CreateCharacter(nullptr, wanted);
        walker.base.set_mapid(MosaicContent::kMapId);
        const Point spot = Spot();
        walker.base.set_x(static_cast<int>(spot.x));
        walker.base.set_y(static_cast<int>(spot.y));
        m_Walkers.push_back(&walker);
    }

    EnterWorld();
    GetPlayer().SetDrawInterval(0);

    // The clock starts again here, so entering the world does not count towards the map's loading
    // time.
    start = Clock::now();
    world.Teleport(Hero(), MosaicContent::kMapId);
    WaitUntil([&] {
        return Hero().onMap && GameAdmin::Instance()->GetCurrentMapId() == MosaicContent::kMapId && !IsShown("Loading");
    });
    m_MapLoadSeconds = SecondsSince(start);
    Tap("Shortcut/CB_HangUP");
    // With auto-play on, the lead would act by itself and the scene would no longer be a still
    // one.
    if (HangUpController::Instance()->IsSettingHangUp()) Require({"auto-play is still on"});
    Wait(1);  // Until everyone has appeared and their sheets have loaded.
}

// Needs the hero to be on a map, since the result is dereferenced unchecked. WalkSomeCharacters
// asks for the instance itself because it also runs on frames where that does not hold.
Server::Instance& Crowd::Here() {
    return *GetGame().Get<Server::WorldRules>().InstanceOf(Hero());
}

Point Crowd::Spot() {
    const Server::MapLayout& map = *GetGame().Get<Server::WorldRules>().Layout(MosaicContent::kMapId);
    std::uniform_real_distribution<float> across(-kHalfWidth, kHalfWidth);
    std::uniform_real_distribution<float> down(-kHalfHeight, kHalfHeight);
    // Draws again until the tile is walkable, so the number of random values used varies, and the
    // loop ends only if the view around home has some walkable tile.
    for (;;) {
        const Point spot = m_Home + Point{across(m_Random), down(m_Random)};
        if (map.IsWalkable(map.TileAt(spot))) return spot;
    }
}

void Crowd::AddMonsters(int count) {
    auto& monsters = GetGame().Get<Server::MonsterRules>();
    for (int index = 0; index < count; ++index) {
        const Point spot = Spot();
        Server::Monster* monster = monsters.Summon(Here(), kMonsterKinds[index % std::size(kMonsterKinds)], spot);
        if (!monster) Require({"a monster could not be summoned"});
        // A square of 128 pixels centred on the monster: a spot at (500, 300) gives a lair from
        // (436, 236) to (564, 364).
        monster->lair = {spot - Point{64, 64}, {128, 128}};
    }
    // Counts all monsters in the instance, those of earlier calls included, so a second call waits
    // for the old and the new together.
    const int everyone = static_cast<int>(Here().monsters.size());
    WaitUntil([&] { return MonstersShown() == everyone; });
    Wait(3);  // Their sheets load in the background.
}

int Crowd::MonstersShown() {
    int shown = 0;
    for (const Server::Monster& monster : Here().monsters) {
        shown += UnitAdmin::Instance()->FetchUnit({monster.id, UNIT_TYPE_MONSTER}) != nullptr;
    }
    return shown;
}

void Crowd::WalkSomeCharacters() {
    // m_Frame counts on through timed and untimed frames alike, and only every 20th gets past this
    // line. Without walkers it does not advance at all.
    if (m_Walkers.empty() || ++m_Frame % kFramesBetweenWalks) return;
    auto& world = GetGame().Get<Server::WorldRules>();
    const Server::Instance* instance = world.InstanceOf(Hero());
    // Frames also run while the hero is still entering or on another map, where the walkers would
    // not be in view.
    if (!instance || instance->map.Id() != MosaicContent::kMapId) return;
    for (int i = 0; i < kWalkersAtATime; ++i) {
        // Takes the walkers in turn, five at a time. With 50 of them, frame 20 moves numbers 5 to
        // 9, frame 40 moves 10 to 14, and frame 200 is back at 0 to 4.
        Server::Character& walker =
            *m_Walkers[(m_Frame / kFramesBetweenWalks * kWalkersAtATime + i) % m_Walkers.size()];
        const Point goal = Spot();
        // The server's character is at its goal at once; the client learns of it only through the
        // message below.
        walker.base.set_x(static_cast<int>(goal.x));
        walker.base.set_y(static_cast<int>(goal.y));
        pb::MsgCharMove news;
        news.set_id(walker.id);
        news.set_x(walker.base.x());
        news.set_y(walker.base.y());
        news.set_move_type(pb::MOVE_TYPE_CLICK);
        world.SendTo(*instance, pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, news);
    }
}

// The order matters. The drawing belongs to the frame just stepped, so it comes before the sample
// is taken; the walkers and the base class's work come after the sample and before the new start,
// so neither is counted.
void Crowd::BeforeFrame() {
    if (m_Timing) {
        if (m_Draw) {
            Engine::Director::Instance().Draw();
            // GL may queue commands and return early; this waits until they are done, so that
            // their cost falls within the sample.
            glFinish();
        }
        // The first call of a run has no timed frame behind it. Its m_FrameStart dates from before
        // the run and may even come from the other clock of NowMs, so it is dropped.
        if (m_FrameStarted) m_Times.frames.push_back(NowMs() - m_FrameStart);
        m_FrameStarted = true;
    }
    WalkSomeCharacters();
    Playtest::BeforeFrame();
    m_FrameStart = NowMs();
}

double Crowd::NowMs() const {
    if (m_Draw) return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Crowd::Times Crowd::Run(int frames, bool draw) {
    m_Times = {};
    m_Draw = draw;
    m_Timing = true;
    m_FrameStarted = false;
    // One more than asked for, because a frame is recorded only when the next one begins: 300
    // samples take 301 calls of BeforeFrame.
    GetPlayer().RunFrames(frames + 1);
    m_Timing = false;
    return std::move(m_Times);
}

Crowd::Times Crowd::RunWalking(int frames) {
    Times times;
    LeadController& lead = *LeadController::Instance();
    // Even legs go right and odd ones left. 900 frames make ten legs of 90; 200 would make legs of
    // 90, 90 and 20.
    for (int done = 0, leg = 0; done < frames; done += kFramesEachWay, ++leg) {
        const Point from = lead.GetLeadPos();
        lead.JoySticksMove({leg % 2 ? -1.0f : 1.0f, 0});
        const Times part = Run(std::min(kFramesEachWay, frames - done), true);
        times.frames.insert(times.frames.end(), part.frames.begin(), part.frames.end());
        // The straight distance between the ends of a leg, added up over the legs, so that walking
        // back does not cancel walking out.
        times.walked += (lead.GetLeadPos() - from).Length();
    }
    // Lets go of the stick, which otherwise stays pushed after the last leg.
    LeadController::Instance()->JoySticksMove({});
    Settle();
    return times;
}

}  // namespace Bench
