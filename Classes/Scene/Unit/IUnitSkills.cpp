// What a unit knows about skills, and the effects, sounds and numbers with which it shows them.

#include <fmt/format.h>

#include "Engine/Scene/Node.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Behave/FBehave.h"
#include "Scene/Task/EffectTasks.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FloatTasks.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/SkillRows.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/AnimationTables.h"
#include "Store/EffectTables.h"

namespace {

using EffectObj = Store::SkillEffectGroupInfo::EffectObj;

// An entry plays in a phase only when its phaseMask equals that value exactly; a mask of 3, say,
// matches neither of the first two.
enum EffectPhase { kOnAttacker = 1, kOnTarget = 2, kMissile = 4, kNumbers = 8 };

// The three defaults stand in for a skill without a row, in seconds, map pixels and seconds; the
// last one also serves when the row's caster animation has no timing.
constexpr float kDefaultCoolDown = 1;
constexpr float kDefaultFightDistance = 96;
constexpr float kDefaultAnimationTime = 0.8f;
constexpr float kStillMissileLifetime = 0.3f;
/// Its hits show half of their damage.
constexpr int kDoubleShotSkill = 3001;

// The span views the table's own row without copying it. A skill without a group gives an empty
// span, so the loops over it simply do nothing.
std::span<const EffectObj> EffectsOf(const SkillMainKey& skill) {
    const Store::SkillEffectGroupInfo* group = SkillEffectGroupReader::Find(skill.id);
    return group ? std::span<const EffectObj>(group->effects) : std::span<const EffectObj>();
}

/// Seconds from the attack until the entry plays on a target.
float ArrivalTime(const EffectObj& entry, const IUnit& attacker, const IUnit& target) {
    // 300 pixels at a speed of 600 with a delay of 0.2 arrive after 0.7 seconds. An entry of speed
    // 0 does not travel, so only its delay counts.
    const float distance = attacker.GetMapPos().DistanceTo(target.GetMapPos());
    return (entry.speed != 0 ? distance / entry.speed : 0) + entry.delay;
}

/// Sheets hold only the directions from up over right to down; the left side is the right one mirrored.
std::optional<EffectFrames> FramesFacing(const Store::EffectInfo& effect, AnimtionDirection facing) {
    const bool left = facing == ANIM_DIR_LEFT;
    // Plain frames ignore the facing. An effect of any type but these two gives none, and callers
    // then draw nothing.
    if (effect.type == EFFECT_TYPE_PLAIN) return EffectFrames::Plain(effect);
    if (effect.type == EFFECT_TYPE_FACINGS) return EffectFrames::Directed(effect, left ? ANIM_DIR_RIGHT : facing, left);
    return std::nullopt;
}

// Picks one of nine drawn directions, 0 for up to 8 for down, by the line from the attacker's hand
// to the target's chest.
EffectFrames FramesAiming(const Store::EffectInfo& effect, Point from, Point to) {
    constexpr Point kHandHeight{0, 60};
    constexpr Point kChestHeight{0, 40};
    const Point aim = ((to + kChestHeight) - (from + kHandHeight)).Normalized();
    const int sector = static_cast<int>(UtilityHelper::DegreeToSixteenIndex(UtilityHelper::DirectionToValue(aim)));
    // Sectors run counter-clockwise from the right, the sheet clockwise from up. Up is sector 4
    // and gives 0, right is 0 and gives 4, down is 12 and gives 8. Left is 8 and gives 12, which
    // is past 8 and so becomes 16 - 12 = 4, the right-hand frames mirrored. Adding 20 rather than
    // 4 keeps the dividend positive for sectors up to 15.
    const int clockwiseFromUp = (20 - sector) % 16;
    const bool left = clockwiseFromUp > 8;
    return EffectFrames::Directed(effect, left ? 16 - clockwiseFromUp : clockwiseFromUp, left);
}

// The effect hangs on the unit's host and so moves with it. The facing is read now, not when the
// delay has passed.
void PlayOnUnit(const IUnit& unit, const Store::EffectInfo& effect, float delay) {
    if (const std::optional<EffectFrames> frames = FramesFacing(effect, unit.GetAnimationDirection())) {
        StartTask<FrameEffectTask>(*frames, unit.GetHost(), Point{effect.offsetX, effect.offsetY},
                                   FrameEffectTask::Once, FrameEffectTask::kTopZ, delay);
    }
}

void LaunchMissile(const IUnit& attacker, const IUnit& target, const EffectObj& entry,
                   const Store::EffectInfo& effect) {
    std::optional<EffectFrames> frames;
    // This type must be tested first, because FramesFacing gives no frames for it.
    if (effect.type == EFFECT_TYPE_DIRECTIONS) {
        frames = FramesAiming(effect, attacker.GetMapPos(), target.GetMapPos());
    } else if ((frames = FramesFacing(effect, attacker.GetAnimationDirection()))) {
        // Plain frames come without a facing, so the flip is set here to mirror them too for an
        // attacker that looks left.
        frames->flipped = attacker.GetAnimationDirection() == ANIM_DIR_LEFT;
    } else {
        return;
    }
    // A moving missile ends when it arrives; taking its speed for seconds only puts a distant bound on the chase.
    const float lifetime = entry.speed != 0 ? entry.speed : kStillMissileLifetime;
    // The missile is placed in the space of the host's parent, not of the host, so it does not
    // follow the attacker once launched.
    const Point start = attacker.GetMapPos() + Point{effect.offsetX, effect.offsetY};
    StartTask<TraceUnitEffectTask>(*frames, attacker.GetHost()->Parent(), start, target.GetKey(), entry.speed,
                                   entry.delay, lifetime);
}

// A miss outranks a critical hit, and a critical hit outranks the sign of the value. An ordinary
// hit of 0 floats nothing, while a critical one still shows its number.
void FloatHit(const UnitKEY& target, int value, bool miss, bool critical, float delay) {
    const auto number = [&](const char* font, std::string text, Point offset, std::optional<FloatTag> tag = {}) {
        StartTask<FloatBmFontOnUnitTask>(font, std::move(text), target, offset, delay, std::move(tag));
    };
    if (miss) {
        StartTask<FloatImageOnUnitTask>("UI/effect/miss_tag.png", target, Point{0, 150}, delay);
    } else if (critical) {
        number("UI/number/damage_yellow.fnt", std::to_string(value), {40, 180},
               FloatTag{"UI/effect/critical_tag.png", {-40, 185}});
    } else if (value < 0) {
        number("UI/number/damage_red.fnt", std::to_string(value), {0, 160});
    } else if (value > 0) {
        number("UI/number/damage_green.fnt", fmt::format("+{}", value), {0, 160});
    }
}

}  // namespace

// The current behaviour is told as well, as it may already be running when the skill changes;
// before the first behaviour there is none to tell.
void IUnit::SetPendingSkillId(SkillMainKey skill, UnitKEY target) {
    m_PendingSkill = skill;
    m_PendingSkillTarget = target;
    if (m_Behave) m_Behave->SetPendingSkill(skill, target);
}

// Only the ids are compared; nothing else in the key matters.
bool IUnit::IsBaseSkill(const SkillMainKey& skill) {
    return skill.id == kWarriorBaseSkill.id || skill.id == kWizardBaseSkill.id || skill.id == kArcherBaseSkill.id;
}

float IUnit::GetSkillCoolDown(const SkillMainKey& skill) {
    const Store::SkillInfo* row = FindSkillRow(skill);
    return row ? static_cast<float>(row->cooldownMs) / 1000 : kDefaultCoolDown;
}

float IUnit::GetFightDistance(const SkillMainKey& skill) {
    const Store::SkillInfo* row = FindSkillRow(skill);
    return row ? static_cast<float>(row->range) : kDefaultFightDistance;
}

float IUnit::GetSkillAnimationTime(const SkillMainKey& skill) {
    const Store::SkillInfo* row = FindSkillRow(skill);
    const auto* timing = row ? CharAnimationFrameReader::Find(row->casterAnim) : nullptr;
    if (!timing) return kDefaultAnimationTime;

    // The time is the sum of the frame delays: eight frames of 100 ms make 0.8 seconds. A timing
    // row without frames gives 0, not the default.
    float milliseconds = 0;
    for (int delay : timing->frameDelays) milliseconds += static_cast<float>(delay);
    return milliseconds / 1000;
}

void IUnit::Attacker_CheckPlayAnimEffect(const SkillMainKey& skill, const std::vector<UnitKEY>& targets) {
    for (const EffectObj& entry : EffectsOf(skill)) {
        const Store::EffectInfo* effect = EffectReader::Find(entry.effectId);
        if (!effect) continue;
        if (entry.phaseMask == kOnAttacker) PlayOnUnit(*this, *effect, entry.delay);
        if (entry.phaseMask != kMissile) continue;
        // Each key gets its own missile; targets that are no longer registered are skipped.
        for (const UnitKEY& key : targets) {
            if (const IUnit* target = UnitAdmin::Instance()->FetchUnit(key))
                LaunchMissile(*this, *target, entry, *effect);
        }
    }
}

void IUnit::Target_CheckPlayAnimEffect(const SkillMainKey& skill, const UnitKEY& attacker) {
    const IUnit* source = UnitAdmin::Instance()->FetchUnit(attacker);
    for (const EffectObj& entry : EffectsOf(skill)) {
        // Sounds are not tied to a phase: an entry of any phase that names one plays it here,
        // after its own delay, even when the attacker is gone or the effect has no row.
        if (!entry.sound.empty()) {
            SystemProxy::Instance()->PlayEffectSound(entry.sound + ".mp3", entry.soundDelay);
        }
        const Store::EffectInfo* effect = EffectReader::Find(entry.effectId);
        // The attacker is needed for the flight time, so without it no effect plays.
        if (entry.phaseMask == kOnTarget && effect && source)
            PlayOnUnit(*this, *effect, ArrivalTime(entry, *source, *this));
    }
}

void IUnit::Target_CheckPlayFloat(const SkillMainKey& skill, const UnitKEY& attacker, int value, int hpPercent,
                                  bool miss, bool critical) {
    const IUnit* source = UnitAdmin::Instance()->FetchUnit(attacker);
    // Without the attacker there is no arrival time, so neither the number nor the bar update is
    // started.
    if (!source) return;

    // Only the number is halved, not hpPercent. The division drops the fraction: -7 shows as -3,
    // and -1 becomes 0, which floats nothing unless it is critical.
    const int shown = skill.id == kDoubleShotSkill ? value / 2 : value;
    // Each entry for numbers floats its own number and starts its own bar update, so two such
    // entries turn a value of -100 of the halved skill into -50 twice. A skill without such an
    // entry changes nothing here.
    for (const EffectObj& entry : EffectsOf(skill)) {
        if (entry.phaseMask != kNumbers) continue;
        const float delay = ArrivalTime(entry, *source, *this);
        FloatHit(GetKey(), shown, miss, critical, delay);
        // The key is kept so that a later hit or a direct change of the bar can drop this update;
        // appending keeps the list oldest first.
        m_HpFloatTasks.push_back(StartTask<UnitHeadHpEffectTask>(GetKey(), hpPercent, delay));
    }
}
