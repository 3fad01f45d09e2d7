#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Scene/Unit/AnimType.h"

class IUnit;

/// Steps a unit's part sprites through the frames of its current animation. The kinds of unit differ only in which
/// tables say how long a frame lasts and how the parts are stacked.
class FAnimationImpl {
public:
    explicit FAnimationImpl(IUnit& unit) : m_Unit(unit) {}
    virtual ~FAnimationImpl() = default;

    void Update(float dt);

    AnimType GetAnimType() const { return m_Type; }
    /// Like `ResetAnim`, but lets an attack play to its end.
    void SetAnimType(AnimType type, bool force);
    /// Shows the first frame at once. Without `force`, the animation that is playing is not restarted.
    void ResetAnim(AnimType type, bool force);

    AnimtionDirection GetFrameDirection() const { return m_Facing; }
    /// Turning restarts the animation.
    void SetFrameDirection(AnimtionDirection facing);

protected:
    /// One animation in one facing.
    struct Clip {
        int frameCount = 0;
        /// How long frame `index` lasts.
        int frameMs = 0;
        /// Where the facing's frames begin in the sheet.
        int firstFrame = 0;
        /// Part numbers, from back to front.
        std::span<const uint8_t> layers{};
    };

    /// Nothing when the tables lack it. `facing` is never left, which is drawn as right mirrored.
    virtual std::optional<Clip> FindClip(AnimType type, AnimtionDirection facing, int index) const = 0;

    IUnit& m_Unit;

private:
    void Restart();
    void UpdateClothes();
    void SetFrameIndex(int index) { m_FrameIndex = index; }
    void ShowFrame(int frame);
    void StackParts(std::span<const uint8_t> layers);

    AnimType m_Type = ANIM_NONE;
    AnimtionDirection m_Facing = ANIM_DIR_DOWN;
    /// The frame to show next.
    int m_FrameIndex = 0;
    float m_MsLeft = 0;
    bool m_OrderDirty = false;
};

class CharAnimationImpl final : public FAnimationImpl {
public:
    using FAnimationImpl::FAnimationImpl;

private:
    std::optional<Clip> FindClip(AnimType type, AnimtionDirection facing, int index) const override;
};

class MonsterAnimationImpl final : public FAnimationImpl {
public:
    using FAnimationImpl::FAnimationImpl;

private:
    std::optional<Clip> FindClip(AnimType type, AnimtionDirection facing, int index) const override;
};

/// An NPC has a single loop and no facings.
class NPCAnimationImpl final : public FAnimationImpl {
public:
    using FAnimationImpl::FAnimationImpl;

private:
    std::optional<Clip> FindClip(AnimType type, AnimtionDirection facing, int index) const override;
};
