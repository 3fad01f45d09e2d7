#pragma once

#include <cstdint>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

namespace pb {
class NotifyUpdateProperty;
class PropData;
}  // namespace pb

/// The lead's derived values. They are in no record, and arrive only as property updates.
struct TempProperty {
    uint64_t maxExp = 0;
    int maxHp = 0;
    int maxMp = 0;
    int attackStrength = 0;
    int phyDefenceStrength = 0;
    int magicDefenceStrength = 0;
    int moveSpeed = 0;
    int pkCount = 0;
    // Percentages.
    float hitChance = 0;
    float dodgeChance = 0;
    float criticalHitChance = 0;
    float criticalDodgeChance = 0;
};

/// The one holder of the player's own character, the lead. Its data is public for reading only.
class CharInfoProxy : public VekMVC::Proxy, public Vek::Singleton<CharInfoProxy> {
public:
    CharInfoProxy();

    bool IsSelf(int id) const { return id == charId; }

    void AfterEnterGameCharInfos(const pb::CharBinaryData& binaryData, const pb::CharBase& base,
                                 const pb::CharData& data, int id);
    /// Creates the lead's unit on the first map, and asks the server to start the game on every map.
    void AfterLoadScene();
    void onLogout() override { charId = 0; }

    void LeadCharacterLevelUp(int level);
    /// `delta` is the change of HP: negative for damage.
    void LeadCharacterDamage(int delta);

    pb::CharBase charBase;
    /// As received on entering the game; not updated later.
    pb::CharBinaryData charBinaryData;
    pb::CharData charData;
    /// -1 until a character has entered the game, 0 after logout.
    int charId = -1;
    TempProperty tempProperty;

private:
    void CreateLead() const;
    void handleNotifyUpdateProperty(const pb::NotifyUpdateProperty& notice);
    void ApplyProperty(const pb::PropData& property);
    void RefreshHpWarning() const;
};
