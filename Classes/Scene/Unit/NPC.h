#pragma once

#include "Scene/Unit/IUnit.h"

/// An NPC. Its name is always shown, and it has no HP bar.
class NPC final : public IUnit {
public:
    /// Puts a new NPC on the map. Null when there is no map or the key is taken.
    static NPC* CreateEx(std::unique_ptr<NPCInfo> info);
    /// A figure that is not on the map.
    explicit NPC(std::unique_ptr<NPCInfo> info);

    void SetNameVisible(bool) override {}

private:
    void ArrangeName(SceneLabel& label) override;
    void CreateHpBar() override {}
};
