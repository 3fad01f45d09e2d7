// The lead's numbers, as the server changes them.

#include <algorithm>

#include "ProtoCommon/ProtoCharData.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/TopPanel.h"

namespace {

constexpr double kLowHpShare = 0.3;

}  // namespace

void CharInfoProxy::handleNotifyUpdateProperty(const pb::NotifyUpdateProperty& notice) {
    for (const pb::PropData& property : notice.props()) ApplyProperty(property);
    RefreshHpWarning();
}

void CharInfoProxy::ApplyProperty(const pb::PropData& property) {
    const int value = static_cast<int>(property.v32());
    switch (property.t()) {
        case pb::ELevel: charBase.set_level(value); break;
        case pb::ECurExp: charBase.set_exp(property.v64()); break;
        case pb::EMaxExp: tempProperty.maxExp = property.v64(); break;
        case pb::EGold: charBase.set_gold(property.v64()); break;
        case pb::ECoin: charBase.set_coin(property.v64()); break;
        case pb::EMoney: charBase.set_money(property.v64()); break;
        case pb::ESafeMoney: charBase.set_safemoney(property.v64()); break;
        case pb::ELevelupPoint: charData.set_levelup_point(value); break;
        case pb::EStr: charData.set_str(value); break;
        case pb::EDex: charData.set_dex(value); break;
        case pb::EInt: charData.set_intgent(value); break;
        case pb::ECon: charData.set_con(value); break;
        case pb::EWiz: charData.set_wiz(value); break;
        case pb::ECurrentHP: charData.set_hp(value); break;
        case pb::ECurrentMP: charData.set_mp(value); break;
        case pb::EMaxHP: tempProperty.maxHp = value; break;
        case pb::EMaxMP: tempProperty.maxMp = value; break;
        case pb::EAttackStrength: tempProperty.attackStrength = value; break;
        case pb::EPhyDefenceStrength: tempProperty.phyDefenceStrength = value; break;
        case pb::EMagicDefenceStrength: tempProperty.magicDefenceStrength = value; break;
        case pb::EPKCount: tempProperty.pkCount = value; break;
        case pb::EHitChance: tempProperty.hitChance = property.vf(); break;
        case pb::EDodgeChance: tempProperty.dodgeChance = property.vf(); break;
        case pb::ECriticalHitChance: tempProperty.criticalHitChance = property.vf(); break;
        case pb::ECriticalDodgeChance: tempProperty.criticalDodgeChance = property.vf(); break;
        case pb::EMoveSpeed:
            tempProperty.moveSpeed = value;
            if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SetSpeed(value);
            break;
        default: break;
    }
}

void CharInfoProxy::LeadCharacterLevelUp(int level) {
    charBase.set_level(level);
    if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SetName(charBase.charname());
    SystemProxy::Instance()->PlayEffectSound("levelup.mp3");
}

void CharInfoProxy::LeadCharacterDamage(int delta) {
    const int64_t hp = int64_t{charData.hp()} + delta;
    charData.set_hp(static_cast<int>(std::clamp<int64_t>(hp, 0, std::max(tempProperty.maxHp, 0))));
    RefreshHpWarning();
}

void CharInfoProxy::RefreshHpWarning() const {
    UIAdmin::FetchPanel<TopPanel>()->SethintHp(charData.hp() < kLowHpShare * tempProperty.maxHp);
}
