/*
 * Fills the pages for the guild's level and its skills, and runs the contribution window. The
 * refresh methods compare table costs with the stocks in m_GuildInfo, the skills the guild has
 * developed and those the player has learnt, and they draw only while their page is shown and the
 * player's own member entry is known. Buttons send requests, and the answers lead to a redraw.
 * Donated amounts gather in m_DonateOre and m_DonateCrystal until the player sends them.
 */
#include <optional>
#include <string>

#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Store/ItemTables.h"
#include "Store/SocialTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/NumberInputPanel.h"
#include "UI/Guild/GuildContributePanel.h"
#include "UI/Guild/GuildStudyFences.h"
#include "Vek/Format.h"

namespace {

constexpr Rgb3 kShort{196, 15, 18};

// Searches by the level value, so the entries need not be sorted or free of gaps. Null means the
// table has no such level, which callers use to recognise that a skill can go no further.
const Store::GuildSkillInfo::SkillInfo* LevelOf(const Store::GuildSkillInfo& skill, int level) {
    for (const Store::GuildSkillInfo::SkillInfo& entry : skill.levels) {
        if (entry.level == level) return &entry;
    }
    return nullptr;
}

// The last number is the guild level that the step requires, not the level it leads to.
std::string Costs(int ore, int crystal, int credits, int level) {
    return UtilityHelper::format(TextById(GuildText::Costs), ore, crystal, credits, level);
}

}  // namespace

bool GuildProxy::IsManager() const {
    // Without an own member entry the answer is false, so manager actions stay off until the
    // member list has it.
    const pb::GuildMemberInfo* self = GetSelf();
    return self && (self->title() == pb::GUILD_MASTER || self->title() == pb::GUILD_SECOND);
}

// The guild's level

void GuildProxy::RefreshGuildScience() const {
    GuildScienceFence* page = GuildScienceFence::Shown();
    if (!page || !GetSelf()) return;
    const pb::GuildInfo& guild = m_GuildInfo;
    page->ResetSciences(1);
    const int level = guild.level();
    // If the table lacks the current level, the row stays unfilled, but the stocks below are still
    // shown.
    if (const Store::GuildLevelInfo* current = GuildLevelReader::Find(level)) {
        GuildStudyFence::stStudy row{
            .resColor = Engine::kWhite, .title = TextOrEmpty(GuildText::Develop), .tag = level};
        bool enough = false;
        // The costs are those of the next level's entry. At level 4 the row reads Lv5 with the
        // costs of entry 5 and 4 as the required level. If there is no entry 5, it reads Lv4 with
        // the text for the highest level, and the button is off because enough stays false.
        const Store::GuildLevelInfo* next = GuildLevelReader::Find(level + 1);
        if (next) {
            row.res = Costs(next->req1, next->req2, next->req3, level);
            enough =
                guild.resource1() >= next->req1 && guild.resource2() >= next->req2 && guild.credits() >= next->req3;
            // The colour tells of short stocks alone, while the button also needs a manager. A
            // plain member of a rich guild therefore sees a white row that is disabled.
            if (!enough) row.resColor = kShort;
        } else {
            row.res = TextOrEmpty(GuildText::HighestLevel);
        }
        // The row offers the next level; at the top it shows the level reached.
        const Store::GuildLevelInfo& shown = next ? *next : *current;
        row.name = UtilityHelper::format("%s.Lv%d", TextById(GuildText::GuildLevel), shown.level);
        row.desc = shown.description;
        row.enable = IsManager() && enough;
        page->SetSciences(0, row);
    }
    page->SetInfo(std::to_string(guild.resource1()), std::to_string(guild.resource2()),
                  std::to_string(guild.credits()));
}

void GuildProxy::UI_GuildScience_LevelUp() {
    Req_GuildUpgrade();
}

void GuildProxy::Req_GuildUpgrade() {
    SendCmd(pb::RequestGuildUpgrade());
}

void GuildProxy::handleNotifyGuildUpgrade(const pb::NotifyGuildUpgrade& notice) {
    // The notice supplies only the result; the level and stocks drawn come from m_GuildInfo.
    if (notice.result() == 0) RefreshGuildScience();
}

// Skills

void GuildProxy::RefreshGuildSkills() const {
    GuildSkillFence* page = GuildSkillFence::Shown();
    const pb::GuildMemberInfo* self = GetSelf();
    if (!page || !self) return;
    const pb::GuildInfo& guild = m_GuildInfo;
    const bool manager = IsManager();
    const auto& skills = GuildSkillReader::All();
    page->ResetSkills(std::ssize(skills));
    int index = 0;
    for (const Store::GuildSkillInfo& skill : skills) {
        GuildStudyFence::stStudy row{.resColor = Engine::kWhite, .tag = skill.id};
        const pb::GuildSkillData* developed = GetGuildSkillData(skill.id);
        const stSkillData* learnt = SkillProxy::Instance()->GetSkillData(skill.id);
        // g is the level the guild has developed and k the level the player has learnt. An empty
        // optional means there is no entry at all, which is kept apart from level 0.
        const std::optional<int> g = developed ? std::optional(developed->level()) : std::nullopt;
        const std::optional<int> k = learnt ? std::optional(learnt->data.level()) : std::nullopt;
        // The level after the developed one if the table has it, otherwise 0 for nothing further.
        int next = g && LevelOf(skill, *g + 1) ? *g + 1 : 0;
        std::optional<int> learnTarget;
        int shown = 1;
        // Learning comes before developing, for managers too. With g 3 and k 1 the row offers to
        // learn level 2, and with no k it offers level 1. Only when the player has caught up, or
        // the guild lacks the skill, does a manager see the next level to develop.
        if (g && (!k || *k < *g)) {
            learnTarget = k ? *k + 1 : 1;
        } else if (manager) {
            // Developing the next level.
            row.title = TextOrEmpty(GuildText::Develop);
            // Used for an undeveloped skill whose table has no levels, so that the row still has a
            // level 1 to show.
            const Store::GuildSkillInfo::SkillInfo none{.level = 1, .guildLevel = 1};
            const Store::GuildSkillInfo::SkillInfo* target =
                g ? LevelOf(skill, *g + 1) : (skill.levels.empty() ? &none : &skill.levels.front());
            if (target) {
                // Having exactly the required amount is enough. The guild's level counts here as
                // well, so the row can take the colour of shortage although all three stocks
                // suffice.
                row.enable = guild.resource1() >= target->req1 && guild.resource2() >= target->req2 &&
                             guild.credits() >= target->req3 && guild.level() >= target->guildLevel;
                row.res = Costs(target->req1, target->req2, target->req3, target->guildLevel);
                shown = g ? *g + 1 : 1;
            } else {
                row.res = TextOrEmpty(GuildText::NothingLeft);
                // A null target implies that g has a value, because without g the target is the
                // first entry or the substitute above.
                shown = *g;
            }
            if (!row.enable) row.resColor = kShort;
            row.desc = skill.description;
        }
        // An empty title is the sign that the develop branch was not taken; rows for learning and
        // rows with nothing to do are filled here.
        if (row.title.empty()) {
            row.title = TextOrEmpty(GuildText::Learn);
            // Without a developed level the lookup above gave 0, which would read as nothing left.
            // Setting 1 makes the row say that the guild must develop the skill first.
            if (!g) next = 1;
            if (learnTarget) {
                const Store::GuildSkillInfo::SkillInfo* entry = LevelOf(skill, *learnTarget);
                const int cost = entry ? entry->cost : 0;
                // Learning is paid from the member's own credits, not the guild's. At a cost of
                // 50, a member with 50 may learn and one with 49 sees the row in kShort.
                row.enable = self->credits() >= cost;
                row.res = UtilityHelper::format("%s:%d", TextById(GuildText::ContributionCost), cost);
                shown = *learnTarget;
            } else {
                // The player has everything the guild offers. With both at 3 and a level 4 in the
                // table, the row shows Lv4 and asks for development; if 3 is the last level, it
                // shows Lv3 with nothing left.
                row.res = TextOrEmpty(next != 0 ? GuildText::DevelopFirst : GuildText::NothingLeft);
                shown = next != 0 ? next : g.value_or(1);
            }
            if (!row.enable) row.resColor = kShort;
            row.desc = SkillProxy::GetSkillDesc(skill.id, shown);
        }
        row.name = UtilityHelper::format("%s.Lv%d", skill.name, shown);
        page->SetSkills(index++, row);
    }
    page->SetInfo(std::to_string(guild.resource1()), std::to_string(guild.resource2()), std::to_string(guild.credits()),
                  std::to_string(self->credits()));
    page->ResetSkills(index);
}

// Decides in the same order as RefreshGuildSkills, so the request matches the row that was
// pressed: first learn what the guild already has, then, for a manager, develop. Change the two
// together.
void GuildProxy::UI_GuildSkill_LevelUp(const VekMVC::Notification& note) {
    if (!GetSelf()) return;
    const int skillId = Vek::PtrToInt(note.getBody());
    const pb::GuildSkillData* developed = GetGuildSkillData(skillId);
    const stSkillData* learnt = SkillProxy::Instance()->GetSkillData(skillId);
    // Must stay ahead of the next test, which reads learnt without a null check and relies on a
    // developed skill without a learnt one having returned here.
    if (developed && !learnt) return Req_GuildLearnSkill(skillId, 1);
    if (developed && learnt->data.level() < developed->level()) {
        return Req_GuildLearnSkill(skillId, learnt->data.level() + 1);
    }
    // A skill the guild does not have yet starts at level 1; one developed to 3 is asked for at 4.
    if (IsManager()) return Req_GuildDevelopSkill(skillId, developed ? developed->level() + 1 : 1);
    Req_GuildLearnSkill(skillId, 0);
}

void GuildProxy::Req_GetGuildSkill() {
    SendCmd(pb::RequestGetGuildSkill());
}

void GuildProxy::Req_GuildDevelopSkill(int skillId, int level) {
    pb::RequestGuildDevelopSkill request;
    request.set_skill_id(skillId);
    request.set_skill_level(level);
    SendCmd(request);
}

void GuildProxy::Req_GuildLearnSkill(int skillId, int level) {
    pb::RequestGuildLearnSkill request;
    request.set_skill_id(skillId);
    request.set_skill_level(level);
    SendCmd(request);
}

void GuildProxy::handleNotifyGetGuildSkill(const pb::NotifyGetGuildSkill& notice) {
    // Replaces the whole list, whereas handleNotifyGuildDevelopSkill changes a single entry.
    m_GuildSkills = notice.skill_list();
    RefreshGuildSkills();
}

void GuildProxy::handleNotifyGuildDevelopSkill(const pb::NotifyGuildDevelopSkill& notice) {
    if (notice.result() != 0) return;
    pb::GuildSkillData* skill = nullptr;
    for (pb::GuildSkillData& known : m_GuildSkills) {
        if (known.id() == notice.skill_id()) skill = &known;
        if (skill) break;
    }
    // The first development of a skill has no entry yet, so one is added; without it
    // GetGuildSkillData would keep reporting the skill as undeveloped.
    if (!skill) {
        skill = m_GuildSkills.Add();
        skill->set_id(notice.skill_id());
    }
    skill->set_level(notice.skill_level());
    RefreshGuildSkills();
}

void GuildProxy::handleResponseGuildLearnSkill(const pb::ResponseGuildLearnSkill& response) {
    // Nothing is stored here. The redraw reads the learnt level from SkillProxy, so the row moves
    // on only once SkillProxy holds the new level.
    if (response.result() == 0) RefreshGuildSkills();
}

// Contribution

void GuildProxy::UI_GuildInfo_Contribute() {
    // Amounts picked on an earlier visit are dropped, in step with the "0" shown for both counts.
    m_DonateOre = 0;
    m_DonateCrystal = 0;
    const pb::NotifyGameConfig& config = MainProxy::Instance()->GetGameConfig();
    const Store::ItemInfo* ore = ItemReader::Find(config.guild_res1_itemid());
    const Store::ItemInfo* crystal = ItemReader::Find(config.guild_res2_itemid());
    // Both item names are needed for the rate texts, so the window does not open if either is
    // missing from the item table.
    if (!ore || !crystal) return;
    GuildContributePanel* panel = UIAdmin::SetVisible<GuildContributePanel>(true);
    panel->SetOreCount("0");
    panel->SetCrystalCount("0");
    const char* points = TextById(GuildText::Contribution);
    // With an item named Ore, a rate of 10 and the word points, this reads 1Ore=10points.
    panel->SetOreUnit(UtilityHelper::format("1%s=%d%s", ore->name, config.guild_res1_rate(), points));
    panel->SetCrystalUnit(UtilityHelper::format("1%s=%d%s", crystal->name, config.guild_res2_rate(), points));
}

void GuildProxy::UI_GuildContribute_Click_Ore() {
    // Counted at the click, so the number input gets what the bag holds at this moment.
    const int inBag = ItemProxy::Instance()->GetItemCount_ByItemId(
        PACKAGE_BAG, MainProxy::Instance()->GetGameConfig().guild_res1_itemid());
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("0", inBag,
                                                      Vek::MakeCallBack(this, &GuildProxy::CB_ContributeOre));
}

void GuildProxy::UI_GuildContribute_Click_Crystal() {
    const int inBag = ItemProxy::Instance()->GetItemCount_ByItemId(
        PACKAGE_BAG, MainProxy::Instance()->GetGameConfig().guild_res2_itemid());
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("0", inBag,
                                                      Vek::MakeCallBack(this, &GuildProxy::CB_ContributeCrystal));
}

bool GuildProxy::CB_ContributeOre(void* count) {
    // The chosen number comes packed in the pointer. It replaces the earlier choice instead of
    // adding to it, and nothing is sent until UI_GuildContribute_Contribute.
    m_DonateOre = Vek::PtrToInt(count);
    UIAdmin::FetchPanel<GuildContributePanel>()->SetOreCount(std::to_string(m_DonateOre));
    return true;
}

bool GuildProxy::CB_ContributeCrystal(void* count) {
    m_DonateCrystal = Vek::PtrToInt(count);
    UIAdmin::FetchPanel<GuildContributePanel>()->SetCrystalCount(std::to_string(m_DonateCrystal));
    return true;
}

void GuildProxy::UI_GuildContribute_Contribute() {
    // Both amounts go in one request, including any left at 0. The window stays open until the
    // notice arrives.
    Req_GuildDonateResource(m_DonateOre, m_DonateCrystal);
}

void GuildProxy::Req_GuildDonateResource(int ore, int crystal) {
    pb::RequestGuildDonateResource request;
    request.set_resource1(ore);
    request.set_resource2(crystal);
    SendCmd(request);
}

void GuildProxy::UI_GuildContribute_Exit() {
    UIAdmin::SetVisible<GuildContributePanel>(false);
}

// The content of the notice is not read; its arrival alone closes the window.
void GuildProxy::handleNotifyGuildDonateResource(const pb::NotifyGuildDonateResource&) {
    UIAdmin::SetVisible<GuildContributePanel>(false);
}
