/*
 * Plays frame animations from sprite sheets as tasks, and flies missiles at units. An
 * `EffectFrames` says how frames are named and timed, and `LoadAnimation` turns it into an
 * animation shared through the cache. `Init` hangs a sprite on the parent node, `Update` ends a
 * single play, and the destructor takes the sprite away. A missile loops its animation and
 * replaces `Update` to move the sprite, using the target position that `CheckValidate` has just
 * fetched.
 */
#include "Scene/Task/FrameEffectTask.h"

#include <fmt/format.h>

#include "Engine/Render/Animation.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Scene/Sprite.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/EffectTables.h"

namespace {

/// Bounds the look-ups that a damaged table row can cause.
constexpr int kMaxFrames = 1000;
/// A missile shows as many of these frames as its sheet has, whatever its row says.
constexpr int kMissileFrames = 20;

Ref<Engine::Animation> LoadAnimation(const EffectFrames& frames) {
    // The first frame's name brings prefix and digits into the cache key. `flipped` is left out
    // because it is set on the sprite, so mirrored effects share the animation.
    const std::string name =
        fmt::format("{} {} {} {}", frames.sheet, frames.NameOf(0), frames.count, frames.frameSeconds);
    if (Engine::Animation* known = Engine::AnimationCache::Instance().Find(name)) return known;

    Engine::SpriteFrameCache& cache = Engine::SpriteFrameCache::Instance();
    cache.AddSheet(frames.sheet);
    std::vector<Ref<SpriteFrame>> found;
    for (int i = 0; i < std::min(frames.count, kMaxFrames); ++i) {
        // Names without a frame are skipped: a missile asks for 20, and with a sheet of 8 it gets
        // an animation of 8.
        if (SpriteFrame* frame = cache.Find(frames.NameOf(i))) found.emplace_back(frame);
    }
    Ref<Engine::Animation> animation = Make<Engine::Animation>(std::move(found), frames.frameSeconds);
    Engine::AnimationCache::Instance().Add(name, animation);
    return animation;
}

EffectFrames AsMissile(EffectFrames frames) {
    frames.count = kMissileFrames;
    return frames;
}

}  // namespace

EffectFrames EffectFrames::Plain(const Store::EffectInfo& effect) {
    return {.sheet = effect.plist + ".plist",
            .prefix = effect.prefix,
            .count = effect.frameCount,
            .frameSeconds = effect.frameDelay};
}

EffectFrames EffectFrames::Directed(const Store::EffectInfo& effect, int direction, bool flipped) {
    EffectFrames frames = Plain(effect);
    frames.prefix += fmt::format("{:02}", direction);
    frames.digits = 4;
    frames.flipped = flipped;
    return frames;
}

std::string EffectFrames::NameOf(int index) const {
    // `digits` is a minimum width filled with zeros: index 12 gives "12" with 1 digit and "0012"
    // with 4.
    return fmt::format("{}{:0{}}.png", prefix, index, digits);
}

FrameEffectTask::FrameEffectTask(EffectFrames frames, Node* parent, Point position, Repeat repeat, int z, float delay,
                                 float lifetime)
    : FTask(delay, lifetime),
      m_Frames(std::move(frames)),
      m_Parent(parent),
      m_Position(position),
      m_Repeat(repeat),
      m_Z(z) {}

FrameEffectTask::FrameEffectTask(int effectId, Node* parent, Point position, Repeat repeat, int z)
    : FrameEffectTask(EffectFrames{}, parent, position, repeat, z) {
    if (const Store::EffectInfo* effect = EffectReader::Find(effectId)) {
        m_Frames = EffectFrames::Plain(*effect);
        m_Position += {effect->offsetX, effect->offsetY};
    } else {
        // The task can still be registered, but `Tick` passes over it, so `Init` never runs with
        // empty frames.
        SetState(TASK_STATE_FAILED);
    }
}

FrameEffectTask::~FrameEffectTask() {
    // Done here so that the sprite goes however the task ends, even when the manager is flushed.
    if (m_Sprite) m_Sprite->RemoveFromParent();
}

bool FrameEffectTask::CheckValidate() {
    if (IsWorkable() && (!m_Parent || m_Parent->RefCount() < 2)) SetState(TASK_STATE_DONE);
    return IsWorkable();
}

void FrameEffectTask::Init() {
    m_Sprite = m_Parent->AddChild(Make<Sprite>(), m_Z);
    m_Sprite->SetPosition(m_Position);
    m_Sprite->SetFlippedX(m_Frames.flipped);
    Ref<Action> round = Actions::Animate(LoadAnimation(m_Frames));
    m_Sprite->RunAction(m_Repeat == Loop ? Actions::RepeatForever(round) : round);
}

void FrameEffectTask::Update(float) {
    // Counts to the start of the last frame, not its end: 10 frames of 0.1 seconds finish in the
    // first tick that finds 0.9 seconds already run.
    const double lastFrameStart = (m_Frames.count - 1.0) * m_Frames.frameSeconds;
    if (m_Repeat == Once && Elapsed() >= lastFrameStart) SetState(TASK_STATE_DONE);
}

TraceUnitEffectTask::TraceUnitEffectTask(EffectFrames frames, Node* parent, Point position, const UnitKEY& target,
                                         float speed, float delay, float lifetime)
    : FrameEffectTask(AsMissile(std::move(frames)), parent, position, Loop, kTopZ, delay, lifetime),
      m_Target(target),
      m_Speed(speed) {}

// The base check comes first, so a missile whose parent node is gone ends without looking for its
// target. A missing target ends the flight where the missile is.
bool TraceUnitEffectTask::CheckValidate() {
    if (!FrameEffectTask::CheckValidate()) return false;
    if (const IUnit* target = UnitAdmin::Instance()->FetchUnit(m_Target)) {
        m_TargetPosition = target->GetMapPos();
    } else {
        SetState(TASK_STATE_DONE);
    }
    return IsWorkable();
}

void TraceUnitEffectTask::Update(float dt) {
    const Point toTarget = m_TargetPosition - m_Sprite->Position();
    const float step = dt * m_Speed;
    // At 300 pixels per second and a frame of 0.02 seconds the step is 6: a target 10 away is
    // approached, one 5 away is reached. The other branch also takes a distance of 0, which has no
    // direction to normalize.
    if (step < toTarget.Length()) {
        m_Sprite->SetPosition(m_Sprite->Position() + toTarget.Normalized() * step);
    } else {
        m_Sprite->SetPosition(m_TargetPosition);
        SetState(TASK_STATE_DONE);
    }
}
