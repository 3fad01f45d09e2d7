/*
 * Keeps a unit's buffs with their time left and works out how opaque a buff's icon is. The
 * countdown stops at zero without dropping the entry; removal is a separate call.
 */
#include "Proxy/Skill/BuffList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBlinkSeconds = 3;
constexpr int kOpaque = 255;

}  // namespace

std::vector<stBuff>::iterator BuffList::Find(const pb::SkillBuffData& data) {
    return std::find_if(m_Buffs.begin(), m_Buffs.end(), [&](const stBuff& buff) {
        return buff.data.buff_id() == data.buff_id() && buff.data.skill_id() == data.skill_id();
    });
}

void BuffList::Add(const pb::SkillBuffData& data) {
    const auto found = Find(data);
    stBuff& buff = found != m_Buffs.end() ? *found : m_Buffs.emplace_back();
    // A negative time from the server counts as 0.
    buff = {data, static_cast<float>(std::max(data.remain_time(), 0))};
}

void BuffList::Remove(const pb::SkillBuffData& data) {
    if (const auto found = Find(data); found != m_Buffs.end()) m_Buffs.erase(found);
}

void BuffList::Advance(float dt) {
    for (stBuff& buff : m_Buffs) buff.remaining = std::max(buff.remaining - dt, 0.0f);
}

bool BuffList::Has(int buffId) const {
    // Matches on the buff id alone, whichever skill it came from, unlike Find, which needs both.
    return std::any_of(m_Buffs.begin(), m_Buffs.end(),
                       [=](const stBuff& buff) { return buff.data.buff_id() == buffId; });
}

int BuffOpacity(const stBuff& buff, float phase) {
    if (buff.remaining >= kBlinkSeconds) return kOpaque;
    // Phase 0 gives 256, capped to 255; phase pi gives 0, fully transparent.
    return std::min(static_cast<int>((std::cos(phase) + 1) * 128), kOpaque);
}
