/*
 * Fills the game with its features, one object of each rules class, which Game owns from then on.
 * The Game constructor calls AddFeatures once, before the residents are added and OnWorldReady is
 * raised, so both find the full list. Game::Raise walks that list from front to back, which makes
 * the sequence of these calls part of the rules: for AddStats, say, a later feature sees what the
 * earlier ones have already added.
 */
#include "Server/Rules/AchievementRules.h"
#include "Server/Rules/ActivityRules.h"
#include "Server/Rules/AuctionRules.h"
#include "Server/Rules/BagRules.h"
#include "Server/Rules/BuffRules.h"
#include "Server/Rules/CharacterRules.h"
#include "Server/Rules/ChatRules.h"
#include "Server/Rules/DailySignRules.h"
#include "Server/Rules/DropRules.h"
#include "Server/Rules/DungeonRules.h"
#include "Server/Rules/EquipmentRules.h"
#include "Server/Rules/FightRules.h"
#include "Server/Rules/ForgeRules.h"
#include "Server/Rules/GuildRules.h"
#include "Server/Rules/HudRules.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/LifeRules.h"
#include "Server/Rules/LoginRules.h"
#include "Server/Rules/MailRules.h"
#include "Server/Rules/MallRules.h"
#include "Server/Rules/MapLevelRules.h"
#include "Server/Rules/MarriageRules.h"
#include "Server/Rules/MissionRules.h"
#include "Server/Rules/MonsterRules.h"
#include "Server/Rules/OfflineRewardRules.h"
#include "Server/Rules/OnlineRewardRules.h"
#include "Server/Rules/ProfileRules.h"
#include "Server/Rules/RankingRules.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/ScriptRules.h"
#include "Server/Rules/ShopRules.h"
#include "Server/Rules/SkillRules.h"
#include "Server/Rules/TeamRules.h"
#include "Server/Rules/TravelRules.h"
#include "Server/Rules/VipRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {

// Events reach the features in this order. A constructor can use only the features above it.
void AddFeatures(Game& game) {
    // Add constructs the object first and registers its type afterwards, so a constructor that
    // asks Get for a type further down gets an exception from map::at.
    game.Add<LoginRules>();
    game.Add<CharacterRules>();
    game.Add<ItemRules>();
    game.Add<BagRules>();
    game.Add<EquipmentRules>();
    game.Add<ForgeRules>();
    game.Add<ShopRules>();
    game.Add<MallRules>();
    game.Add<HudRules>();
    game.Add<WorldRules>();
    game.Add<TravelRules>();
    game.Add<DungeonRules>();
    game.Add<MapLevelRules>();
    game.Add<MonsterRules>();
    game.Add<DropRules>();
    game.Add<FightRules>();
    game.Add<LifeRules>();
    game.Add<SkillRules>();
    game.Add<BuffRules>();
    game.Add<ProfileRules>();
    game.Add<VipRules>();
    game.Add<RelationRules>();
    game.Add<TeamRules>();
    game.Add<MailRules>();
    game.Add<MarriageRules>();
    game.Add<GuildRules>();
    game.Add<ChatRules>();
    game.Add<ScriptRules>();
    game.Add<AuctionRules>();
    game.Add<MissionRules>();
    game.Add<RankingRules>();
    game.Add<AchievementRules>();
    game.Add<ActivityRules>();
    game.Add<DailySignRules>();
    game.Add<OnlineRewardRules>();
    // As the last one it gets an event after the others, except when a handler raises a second
    // event: that one runs through the whole list before the first goes on.
    game.Add<OfflineRewardRules>();
}

}  // namespace Server
