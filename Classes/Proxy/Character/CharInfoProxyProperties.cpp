/*
 * Takes the server's property updates into the lead's data and shows the result.
 * handleNotifyUpdateProperty applies the whole batch through ApplyProperty before it redraws the
 * bag, mall, window and head, so these show values that belong together. Level-ups and damage come
 * in through methods of their own, which change the same data and share those redraws. The Refresh
 * methods only read the stored values, and leave a bar alone while its maximum is still 0.
 */
#include <algorithm>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Character/Percent.h"
#include "Proxy/Character/VipProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/RacePictures.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/TopPanel.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/BagPanel.h"
#include "UI/Shop/MallPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

// Share of the maximum HP below which the warning is on.
constexpr double kLowHpShare = 0.3;

// Relies on the message enum keeping the current and maximum HP and MP together, from ECurrentHP
// to EMaxMP.
bool ChangesHead(const pb::PropData& property) {
    const pb::PropType type = property.t();
    return type == pb::ECurExp || type == pb::EMaxExp || (type >= pb::ECurrentHP && type <= pb::EMaxMP);
}

// The values are unsigned, so each difference is taken only in the direction where it is positive.
// A change from 500 to 350 shows the `lost` text with 150; equal values show nothing.
void HintChange(uint64_t before, uint64_t after, CharacterText gained, CharacterText lost) {
    if (after > before) MainProxy::ShowHintString(format("%s %d", TextById(gained), after - before));
    if (after < before) MainProxy::ShowHintString(format("%s %d", TextById(lost), before - after));
}

void HintExperience(uint64_t gain) {
    // Capped before the cast, as a larger gain would not fit the signed type.
    const auto shown = static_cast<int64_t>(std::min<uint64_t>(gain, INT64_MAX));
    MainProxy::ShowHintString(format("%s %s", TextById(CharacterText::ExpGained), UtilityHelper::formatNumber(shown)));
}

}  // namespace

void CharInfoProxy::handleNotifyUpdateProperty(const pb::NotifyUpdateProperty& update) {
    const auto& properties = update.props();
    for (const pb::PropData& property : properties) ApplyProperty(property);
    // With no point left to spend, a held plus button is dropped without sending its count.
    if (charData.levelup_point() < 1) m_Press = {};

    RefreshBagProperty();
    RefreshBagMoney();
    RefreshMallMoney();
    RefreshCharInfo();
    if (std::any_of(properties.begin(), properties.end(), ChangesHead)) {
        RefreshMainHead();
        RefreshLeadHpBar();
        RefreshLowHpWarning();
    }
}

// The type decides which field of the message is read: v32 for small numbers, v64 for money and
// experience, vf for chances, vs for names. Types without a case are ignored.
void CharInfoProxy::ApplyProperty(const pb::PropData& property) {
    const int number = static_cast<int>(property.v32());
    switch (property.t()) {
        case pb::ELevel: charBase.set_level(number); break;
        case pb::ECurExp: charBase.set_exp(property.v64()); break;
        case pb::EMaxExp: tempProperty.maxExp = property.v64(); break;
        case pb::ECoin: charBase.set_coin(property.v64()); break;
        case pb::ESafeMoney: charBase.set_safemoney(property.v64()); break;
        case pb::ELevelupPoint: charData.set_levelup_point(number); break;
        case pb::EStr: charData.set_str(number); break;
        case pb::EDex: charData.set_dex(number); break;
        case pb::EInt: charData.set_intgent(number); break;
        case pb::ECon: charData.set_con(number); break;
        case pb::EWiz: charData.set_wiz(number); break;
        case pb::ECurrentHP: charData.set_hp(number); break;
        case pb::ECurrentMP: charData.set_mp(number); break;
        case pb::EMaxHP: tempProperty.maxHp = number; break;
        case pb::EMaxMP: tempProperty.maxMp = number; break;
        case pb::EAttackStrength: tempProperty.attackStrength = number; break;
        case pb::EPhyDefenceStrength: tempProperty.phyDefenceStrength = number; break;
        case pb::EMagicDefenceStrength: tempProperty.magicDefenceStrength = number; break;
        case pb::EPKCount: tempProperty.pkCount = number; break;
        case pb::EHitChance: tempProperty.hitChance = property.vf(); break;
        case pb::EDodgeChance: tempProperty.dodgeChance = property.vf(); break;
        case pb::ECriticalHitChance: tempProperty.criticalHitChance = property.vf(); break;
        case pb::ECriticalDodgeChance: tempProperty.criticalDodgeChance = property.vf(); break;
        // An empty name means no mate, just as in AfterUnMarry.
        case pb::EMateName: AfterMarry(property.vs()); break;
        // Only a hint; the stored experience changes with ECurExp.
        case pb::EAddExp: HintExperience(property.v64()); break;
        case pb::EGold:
            // Must run before the new amount is stored, since it compares with the old one.
            HintChange(charBase.gold(), property.v64(), CharacterText::GoldGained, CharacterText::GoldLost);
            charBase.set_gold(property.v64());
            break;
        case pb::EMoney:
            HintChange(charBase.money(), property.v64(), CharacterText::MoneyGained, CharacterText::MoneyLost);
            // Also needs the old amount, so it stays above set_money. Only a gain makes the sound.
            if (property.v64() > charBase.money()) SystemProxy::Instance()->PlayEffectSound("getmoney.mp3");
            charBase.set_money(property.v64());
            break;
        case pb::EMoveSpeed:
            tempProperty.moveSpeed = number;
            if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SetSpeed(static_cast<float>(number));
            break;
        case pb::EGuildName:
            guildName = property.vs();
            RefreshCharGuild();
            break;
        case pb::EGuildCredits:
            guildCredits = number;
            GuildProxy::Instance()->SelfCreditsChange(guildCredits);
            ItemProxy::Instance()->RefreshShop();
            break;
        case pb::ETotalGold:
            charData.set_total_gold(property.v64());
            VipProxy::Instance()->RefreshVip();
            break;
        default: break;
    }
}

void CharInfoProxy::LeadCharacterLevelUp(int level) {
    // Stored first, because the redraws below read the level from here.
    charBase.set_level(level);
    RefreshMainHead();
    RefreshCharInfo();
    RenameLead();
    SystemProxy::Instance()->PlayEffectSound("levelup.mp3");
    ItemProxy::Instance()->AfterLevelUp();
    ChatProxy::Instance()->AddShortcutHint_String(
        UtilityHelper::format(TextOrEmpty(CharacterText::LevelReached), level), Engine::kWhite);

    MissionProxy* missions = MissionProxy::Instance();
    missions->FilterAcceptableMission();
    missions->RefreshQuickMissionList();
    missions->RefreshMissionContent();
}

void CharInfoProxy::LeadCharacterDamage(int delta) {
    // Added in 64 bits, so a large `delta` cannot overflow, then held between 0 and the maximum.
    // With 120 HP, -200 gives -80 and is stored as 0; with 900 of 1000, +300 gives 1200 and is
    // stored as 1000.
    const int64_t hp = std::min<int64_t>(int64_t{charData.hp()} + delta, tempProperty.maxHp);
    charData.set_hp(static_cast<int>(std::max<int64_t>(hp, 0)));
    RefreshBagProperty();
    RefreshLowHpWarning();
    RefreshMainHead();
    RefreshCharInfo();
}

void CharInfoProxy::RefreshBagProperty() const {
    BagPanel* bag = UIAdmin::ShownPanel<BagPanel>();
    if (!bag) return;
    const TempProperty& values = tempProperty;
    // The texts go by position, and in another order than those of RefreshCharInfo, so the two
    // lists cannot be swapped or shared.
    bag->SetPropertyInfos({std::to_string(values.attackStrength), PercentText(values.hitChance),
                           PercentText(values.dodgeChance), PercentText(values.criticalHitChance),
                           PercentText(values.criticalDodgeChance), std::to_string(values.phyDefenceStrength),
                           std::to_string(values.magicDefenceStrength), std::to_string(values.maxHp),
                           std::to_string(values.maxMp)});
}

void CharInfoProxy::RefreshBagMoney() const {
    if (BagFence* bag = BagFence::Shown()) bag->SetPrice(charBase.money(), charBase.gold());
}

void CharInfoProxy::RefreshMallMoney() const {
    if (MallPanel* mall = UIAdmin::ShownPanel<MallPanel>()) mall->SetPrice(charBase.gold());
}

void CharInfoProxy::RefreshMainHead() const {
    MainPanel* hud = UIAdmin::FetchPanel<MainPanel>();
    hud->SetHeadLeadInfo(charBase.charname(), RaceHeadImage(charBase.race()));

    const TempProperty& values = tempProperty;
    // The maxima arrive only as updates and may still be 0. Both are needed, as one call sets the
    // HP and the MP together.
    if (values.maxHp != 0 && values.maxMp != 0) {
        // A value above its maximum reads as full: 1200 of 1000 becomes "1000/1000".
        const auto fraction = [](int part, int whole) { return format("%d/%d", std::min(part, whole), whole); };
        hud->SetHeadLeadHpMp(fraction(charData.hp(), values.maxHp), PercentOf(charData.hp(), values.maxHp),
                             fraction(charData.mp(), values.maxMp), PercentOf(charData.mp(), values.maxMp));
    }
    // Keeps the division below from dividing by 0.
    if (values.maxExp != 0) {
        hud->SetHeadLeadLevel(std::to_string(charBase.level()), PercentOf(charBase.exp(), values.maxExp),
                              PercentText(100.0 * charBase.exp() / values.maxExp));
    }
}

void CharInfoProxy::RefreshLowHpWarning() const {
    const int maxHp = tempProperty.maxHp;
    // The factor 1.0 keeps the division from being cut to an integer. 299 of 1000 gives 0.299 and
    // warns, while 300 does not; an unknown maximum never warns. The panel is made visible in
    // either case.
    UIAdmin::SetVisible<TopPanel>(true)->SethintHp(maxHp > 0 && 1.0 * charData.hp() / maxHp < kLowHpShare);
}
