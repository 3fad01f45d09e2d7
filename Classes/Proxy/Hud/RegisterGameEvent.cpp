/*
 * Calls Instance() on the game's proxies one after another and drops the results, because what
 * counts is that each singleton has been constructed. A constructor such as ItemProxy's binds its
 * message handlers and observers, so the order of the calls becomes the order in which the proxies
 * start to observe.
 */
#include "Proxy/Achievement/AchievementProxy.h"
#include "Proxy/Activity/ActivityProxy.h"
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/ChargeProxy.h"
#include "Proxy/Character/VipProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Mail/MailProxy.h"
#include "Proxy/Map/BigMapProxy.h"
#include "Proxy/Map/MiniMapProxy.h"
#include "Proxy/Marriage/MarriageProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Reward/DailySignProxy.h"
#include "Proxy/Reward/OfflineAwardProxy.h"
#include "Proxy/Reward/OnlineAwardProxy.h"
#include "Proxy/Script/ScriptProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/TopList/TopListProxy.h"
#include "Proxy/World/DungeonProxy.h"
#include "Proxy/World/SceneProxy.h"

// Observers of one notification are called in this order.
void MainProxy::RegisterGameEvent() {
    // Moving a line changes who reacts first to a notification that two proxies share. A new proxy
    // that relies on another's reaction belongs below it. One that was already constructed before
    // this method ran keeps its earlier place.
    SceneProxy::Instance();
    ItemProxy::Instance();
    CharInfoProxy::Instance();
    SystemProxy::Instance();
    SocialProxy::Instance();
    SkillProxy::Instance();
    MailProxy::Instance();
    TeamProxy::Instance();
    TopListProxy::Instance();
    MissionProxy::Instance();
    MiniMapProxy::Instance();
    MarriageProxy::Instance();
    GuildProxy::Instance();
    DungeonProxy::Instance();
    AuctionProxy::Instance();
    ScriptProxy::Instance();
    ChatProxy::Instance();
    VipProxy::Instance();
    AchievementProxy::Instance();
    ActivityProxy::Instance();
    OnlineAwardProxy::Instance();
    ChargeProxy::Instance();
    DailySignProxy::Instance();
    BigMapProxy::Instance();
    OfflineAwardProxy::Instance();
}
