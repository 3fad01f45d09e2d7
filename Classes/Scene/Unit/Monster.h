#pragma once

#include "Scene/Unit/IUnit.h"

/// A monster, tinted as its look says.
class Monster final : public IUnit {
public:
    /// Puts a new monster on the map. Null when there is no map, the key is taken or the monster has no table row.
    static Monster* CreateEx(std::unique_ptr<MonsterInfo> info);
    /// A monster that is not on the map yet; null when it has no table row.
    static std::unique_ptr<Monster> CreateEx2(std::unique_ptr<MonsterInfo> info);
    explicit Monster(std::unique_ptr<MonsterInfo> info);

    /// All monsters walk at one pace, whatever the server says.
    float GetSpeed() const override { return 100; }

private:
    Ref<PartSprite> CreatePartSprite() const override;
    void ArrangeName(SceneLabel& label) override;
};
