#pragma once

#include "Scene/Unit/IUnit.h"

/// A player's character, the lead included.
class Character final : public IUnit {
public:
    /// Puts a new character on the map. Null when there is no map or the key is taken.
    static Character* CreateEx(std::unique_ptr<CharacterInfo> info);
    /// A figure that is not on the map.
    explicit Character(std::unique_ptr<CharacterInfo> info);

    void SetNameVisible(bool visible) override;
    using IUnit::DirectionMove;
    void DirectionMove(Point direction) override;
    SkillMainKey GetDefaultSkillId() const override;

private:
    const CharacterInfo& Info() const { return static_cast<const CharacterInfo&>(GetInfo()); }
    void CreateName() override;
    void ArrangeName(SceneLabel& label) override;
    Rect NameRect(const SceneLabel& label) const override;

    Sprite* m_Flag = nullptr;
    TaskKey m_JoystickTask = FTask::ms_InvalidKey;
};
