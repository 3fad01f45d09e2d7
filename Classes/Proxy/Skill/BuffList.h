#pragma once

#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"

struct stBuff {
    pb::SkillBuffData data;
    /// Seconds. A buff stays at 0 until the server removes it.
    float remaining = 0;
};

/// The buffs of one unit, in the order they came. A buff is told from the others by its id and its skill.
class BuffList {
public:
    /// One that is listed already keeps its place and starts its time again.
    void Add(const pb::SkillBuffData& data);
    void Remove(const pb::SkillBuffData& data);
    void Advance(float dt);

    bool Has(int buffId) const;
    const std::vector<stBuff>& All() const { return m_Buffs; }

private:
    std::vector<stBuff>::iterator Find(const pb::SkillBuffData& data);

    std::vector<stBuff> m_Buffs;
};

/// Of the icon of a buff, which blinks through its last seconds. `phase` is in radians.
int BuffOpacity(const stBuff& buff, float phase);
