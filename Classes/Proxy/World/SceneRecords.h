#pragma once

// What the files of SceneProxy share.

#include <cstdint>
#include <map>

#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"

/// Null when there is none.
template <class Records>
auto* FindRecord(Records& records, uint32_t id) {
    const auto found = records.find(id);
    return found != records.end() ? &found->second : nullptr;
}

/// Of a record or message with `x` and `y` in the server's axes.
template <class Message>
Point MapPositionOf(const Message& message) {
    return MapData::Instance()->FromServerPosition(message.x(), message.y());
}

/// 0 without a maximum.
inline int HpPercent(int hp, int maxHp) {
    return maxHp == 0 ? 0 : TruncateToInt(hp * 100.0 / maxHp);
}

inline void PlayEffectOn(const UnitKEY& key, int effectId) {
    if (const IUnit* unit = UnitAdmin::Instance()->FetchUnit(key)) {
        SceneObjAdmin::Instance()->CreateEffectEx(effectId, unit->GetHost(), {});
    }
}

inline bool IsSelected(const UnitKEY& key) {
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    return selected && selected->GetKey() == key;
}
