#pragma once

#include <string>

#include "EngineTypes.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/UnitKey.h"

namespace Store {
struct EffectInfo;
}

/// The rows of the effect table that the client plays by itself.
enum WorldEffect : int {
    EFFECT_JUMP_POINT = 12000,
    EFFECT_SELECTION = 12001,
    EFFECT_MONSTER_REVIVE = 12004,
    EFFECT_CHAR_REVIVE = 12005,
    EFFECT_LEVEL_UP = 12006,
    EFFECT_GRAVE = 12007,
    EFFECT_CLICK = 12008,
};

/// How a row of the effect table names its frames: its `type`.
enum EffectType : int { EFFECT_TYPE_PLAIN = 0, EFFECT_TYPE_FACINGS = 4, EFFECT_TYPE_DIRECTIONS = 16 };

/// The frames of one effect in one direction.
struct EffectFrames {
    /// Named "<prefix>0.png", "<prefix>1.png" and so on.
    static EffectFrames Plain(const Store::EffectInfo& effect);
    /// Named "<prefix>020000.png", "<prefix>020001.png" and so on for direction 2.
    static EffectFrames Directed(const Store::EffectInfo& effect, int direction, bool flipped);

    std::string NameOf(int index) const;

    std::string sheet;
    std::string prefix;
    int digits = 1;
    int count = 0;
    float frameSeconds = 0;
    bool flipped = false;
};

/// Plays a frame animation on a node. It ends, and takes its sprite away, when nothing else holds that node.
class FrameEffectTask : public FTask {
public:
    enum Repeat { Once, Loop };
    /// In front of every unit.
    static constexpr int kTopZ = 1000;

    FrameEffectTask(EffectFrames frames, Node* parent, Point position, Repeat repeat, int z, float delay = 0,
                    float lifetime = kForever);
    /// A row of the effect table, at its offset from `position`. Fails at once when there is no such row.
    FrameEffectTask(int effectId, Node* parent, Point position, Repeat repeat, int z);
    ~FrameEffectTask() override;

protected:
    bool CheckValidate() override;
    void Update(float dt) override;

    /// Null until the task has started.
    Ref<Sprite> m_Sprite;

private:
    void Init() override;

    EffectFrames m_Frames;
    Ref<Node> m_Parent;
    Point m_Position;
    Repeat m_Repeat;
    int m_Z;
};

/// A missile: a looping effect that homes in on a unit and ends when it gets there.
class TraceUnitEffectTask final : public FrameEffectTask {
public:
    /// `speed` is in map pixels per second.
    TraceUnitEffectTask(EffectFrames frames, Node* parent, Point position, const UnitKEY& target, float speed,
                        float delay, float lifetime);

private:
    bool CheckValidate() override;
    void Update(float dt) override;

    UnitKEY m_Target;
    Point m_TargetPosition;
    float m_Speed;
};
