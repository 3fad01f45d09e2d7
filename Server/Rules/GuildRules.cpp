/*
 * Keeps the guilds with their members, applicants, stocks and skills, and answers the clients'
 * requests about them. All of it hangs on `m_Guilds`; a character's guild is found by searching
 * the member lists, and the master stands first in his. A handler settles who is asking, through
 * GuildOf or ManagedBy, and then lets Join, Remove or SetTitle make the change and tell the
 * members. Whoever changes the applicants or the ranks must also call UpdatePrompts, which keeps
 * the officers' count of waiting applications right.
 */
#include "Server/Rules/GuildRules.h"

#include <algorithm>
#include <utility>

#include "Engine/Base/Names.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/SkillRules.h"
#include "Store/SocialTables.h"

namespace Server {
namespace {

constexpr int kBaseMembers = 20;
// Added by each level after the first: level 1 has room for 20 members, level 3 for 20 + 10 * 2 =
// 40.
constexpr int kMembersPerLevel = 10;

/// The id of the guild whose invitation waits for the character's answer.
struct Invitation {
    // 0 means that none is waiting. A later invitation replaces an earlier one.
    int guildId = 0;
};

bool IsManager(pb::GuildTitle title) {
    return title == pb::GUILD_MASTER || title == pb::GUILD_SECOND;
}

// Counts the characters of a UTF-8 text by passing over continuation bytes, whose top two bits are
// 10. An e with an acute accent is the two bytes C3 A9, of which only C3 counts.
std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }));
}

}  // namespace

GuildRules::GuildRules(Game& game) : Feature(game) {
    pb::NotifyGameConfig& config = game.Config();
    // The clients get the same price and rates that OnCreate and OnDonate reckon with, so a change
    // to the constants reaches both sides.
    config.set_create_guild_money(kFoundingMoney);
    config.set_guild_res1_itemid(Item::kGuildOre);
    config.set_guild_res2_itemid(Item::kGuildCrystal);
    config.set_guild_res1_rate(kOreRate);
    config.set_guild_res2_rate(kCrystalRate);

    Handle(pb::MSG_GUILD, pb::OP_GUILD_CREATE_GUILD, &GuildRules::OnCreate);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_GET_GUILD_LIST, &GuildRules::OnList);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_GET_MEMBER_LIST, &GuildRules::OnMembers);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_APPLY_JOIN, &GuildRules::OnApply);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, &GuildRules::OnInvite);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_INVITE_RESULT, &GuildRules::OnInviteAnswered);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, &GuildRules::OnRemove);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE, &GuildRules::OnChangeTitle);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_NOTICE, &GuildRules::OnChangeNotice);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_REQUIRE, &GuildRules::OnChangeRequire);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_GET_APPLY_LIST, &GuildRules::OnApplications);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_PROCESS_APPLY, &GuildRules::OnProcessApply);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_UPDATE_GUILD_INFO, &GuildRules::OnInfo);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_DONATE_RESOURCE, &GuildRules::OnDonate);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_UPGRADE, &GuildRules::OnUpgrade);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL, &GuildRules::OnDevelop);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_LEARN_SKILL, &GuildRules::OnLearn);
    Handle(pb::MSG_GUILD, pb::OP_GUILD_GET_SKILL_INFO, &GuildRules::OnSkills);
}

// Records

GuildRules::Guild* GuildRules::GuildOf(const Character& character) {
    // OnCreate and Obstacle turn away whoever has a guild already, so the first match will do.
    for (Guild& guild : m_Guilds) {
        if (MemberOf(guild, character)) return &guild;
    }
    return nullptr;
}

GuildRules::Guild* GuildRules::FindGuild(const std::string& name) {
    for (Guild& guild : m_Guilds) {
        // An exact comparison, unlike the one in OnCreate, which also refuses names that merely
        // look alike.
        if (guild.name == name) return &guild;
    }
    return nullptr;
}

// The pointer leads into `guild.members`. Joining, leaving or a new master shifts that list, so
// look the member up again after Join, Remove or SetTitle.
GuildRules::Member* GuildRules::MemberOf(Guild& guild, const Character& character) {
    for (Member& member : guild.members) {
        if (member.who == &character) return &member;
    }
    return nullptr;
}

pb::GuildInfo GuildRules::Describe(const Guild& guild) {
    pb::GuildInfo info;
    info.set_guildid(guild.id);
    info.set_name(guild.name);
    // Relies on two rules: a guild has at least one member, and the master is the first.
    info.set_master(guild.members.front().who->Name());
    info.set_level(guild.level);
    info.set_cur_member(static_cast<int>(guild.members.size()));
    info.set_max_member(kBaseMembers + kMembersPerLevel * (guild.level - 1));
    info.set_require_level(guild.requireLevel);
    info.set_require_verify(guild.requireVerify);
    info.set_notice(guild.notice);
    info.set_credits(guild.credits);
    info.set_resource1(guild.ore);
    info.set_resource2(guild.crystal);
    return info;
}

pb::GuildMemberInfo GuildRules::Describe(const Member& member) {
    const Character& who = *member.who;
    pb::GuildMemberInfo info;
    info.set_charid(who.id);
    info.set_name(who.Name());
    info.set_race(who.base.race());
    info.set_level(who.Level());
    info.set_title(member.title);
    // Contribution is kept with the character, not in the membership record.
    info.set_credits(who.guildCredits);
    info.set_jointime(member.joined);
    info.set_online(who.IsOnline());
    info.set_offlinetime(static_cast<std::uint32_t>(who.base.offline_time()));
    return info;
}

void GuildRules::SendToMembers(const Guild& guild, int op, const Message& message) {
    // Whoever caused the change is told as well. OnDevelop sends its notice by a loop of its own
    // in order to leave the manager out.
    for (const Member& member : guild.members) m_Game.Send(*member.who, pb::MSG_GUILD, op, message);
}

void GuildRules::SendInfo(const Guild& guild) {
    pb::NotifyUpdateGuildInfo notice;
    *notice.mutable_guild_info() = Describe(guild);
    SendToMembers(guild, pb::OP_GUILD_UPDATE_GUILD_INFO, notice);
}

void GuildRules::SendMember(const Guild& guild, const Member& member) {
    pb::NotifyUpdateGuildMember notice;
    *notice.mutable_info() = Describe(member);
    SendToMembers(guild, pb::OP_GUILD_UPDATE_MEMBER, notice);
}

void GuildRules::UpdatePrompts(const Guild& guild) {
    for (const Member& member : guild.members) {
        // Plain members are set to 0 rather than passed over, so that an officer who has been
        // lowered loses the count he saw before.
        const int waiting = IsManager(member.title) ? static_cast<int>(guild.applicants.size()) : 0;
        m_Game.SetPrompt(*member.who, pb::PromptGuildApplyFor, waiting);
    }
}

// Coming and going

void GuildRules::OnEntered(Character& character) {
    Guild* guild = GuildOf(character);
    if (!guild) return;
    // The others learn from the renewed record that the member is online.
    SendMember(*guild, *MemberOf(*guild, character));
    UpdatePrompts(*guild);
}

void GuildRules::OnLeft(Character& character) {
    // Ranks and applicants stay as they were, so the prompts need no update.
    if (Guild* guild = GuildOf(character)) SendMember(*guild, *MemberOf(*guild, character));
}

void GuildRules::OnDeleted(Character& character) {
    // Applicants are kept by id in any number of guilds, so all the lists must be searched.
    for (Guild& guild : m_Guilds) std::erase(guild.applicants, character.id);
    Guild* guild = GuildOf(character);
    if (!guild) return;
    // A guild does not go without a master while it has members.
    if (guild->members.front().who == &character && guild->members.size() > 1) {
        // The next in the list takes over. SetTitle moves him to the front, which leaves the
        // deleted character in second place until Remove takes him out.
        SetTitle(*guild, guild->members[1], pb::GUILD_MASTER);
    }
    // Must not be left out: the membership record points to the character, who is about to be
    // gone.
    Remove(*guild, character);
}

// Founding and the list

GuildRules::Guild& GuildRules::Found(Character& master, const std::string& name) {
    // Takes no money and checks neither the name nor the founder, which is left to the caller. The
    // reference stays valid while other guilds come and go, as a list does not move its elements.
    Guild& guild = m_Guilds.emplace_back();
    // The counter does not go back when a guild is dissolved, so an old invitation cannot lead to
    // a newer guild.
    guild.id = ++m_LastId;
    guild.name = name;
    // The founder is the first entry, which sets up the rule that the master stands first.
    guild.members.push_back({&master, pb::GUILD_MASTER, static_cast<std::uint32_t>(m_Game.GetClock().Time())});
    m_Game.SetProperty(master, pb::EGuildName, name);
    return guild;
}

pb::ResponseCreateGuild GuildRules::OnCreate(Character& founder, const pb::RequestCreateGuild& request) {
    const std::string& name = request.name();
    const auto refuse = [&](const std::string& why) {
        m_Game.ShowMessage(founder, why);
        return Result<pb::ResponseCreateGuild>(kRefused);
    };
    if (GuildOf(founder)) return refuse("You are in a guild already.");
    // The limit counts characters, not bytes, so a name in a script of three bytes to the
    // character may be as long as a Latin one.
    if (name.empty() || CharacterCount(name) > kLongestName) return refuse("A guild's name has one to six letters.");
    if (!Engine::Names::IsPlain(name)) return refuse("That name is not allowed.");
    const bool taken =
        std::ranges::any_of(m_Guilds, [&](const Guild& guild) { return Engine::Names::LookAlike(guild.name, name); });
    if (taken) return refuse("There is a guild of that name already.");
    // Money is taken last, when nothing else can refuse the request.
    if (!m_Game.Take(founder, pb::EMoney, kFoundingMoney)) return refuse("You have too little money to found a guild.");

    Guild& guild = Found(founder, name);
    // Newcomers have to wait for an officer until OnChangeRequire says otherwise.
    guild.requireVerify = true;
    // Residents without a guild apply at once. The founder already counts as a member here, so he
    // does not end up among his own applicants.
    for (Character* resident : m_Game.Residents()) {
        if (!GuildOf(*resident)) guild.applicants.push_back(resident->id);
    }
    // The founder is shown the number straight away: with 12 such residents his prompt stands at
    // 12.
    UpdatePrompts(guild);
    pb::ResponseCreateGuild answer;
    answer.set_name(name);
    answer.set_max_member(Describe(guild).max_member());
    return answer;
}

pb::ResponseGetGuildList GuildRules::OnList(Character&, const pb::RequestGetGuildList& request) {
    const int count = static_cast<int>(m_Guilds.size());
    // Rounds up: if a page held 10, 21 guilds would make (21 + 9) / 10 = 3 pages.
    const int pages = (count + kGuildsPerPage - 1) / kGuildsPerPage;
    // Pages count from 1, and a number outside the range becomes the nearest page. The inner max
    // keeps the upper bound from falling below the lower, which clamp does not allow; with no
    // guilds, page 1 of 0 is reported.
    const int page = std::clamp(request.page(), 1, std::max(pages, 1));
    pb::ResponseGetGuildList answer;
    answer.set_page(page);
    answer.set_max_page(pages);
    auto guild = m_Guilds.begin();
    std::advance(guild, std::min(count, (page - 1) * kGuildsPerPage));
    for (int shown = 0; shown < kGuildsPerPage && guild != m_Guilds.end(); ++shown, ++guild) {
        *answer.add_guild_list() = Describe(*guild);
    }
    return answer;
}

pb::ResponseGetGuildMemberList GuildRules::OnMembers(Character& member, const pb::RequestGetGuildMemberList&) {
    pb::ResponseGetGuildMemberList answer;
    // Without a guild the answer is an empty list rather than a refusal.
    if (const Guild* guild = GuildOf(member)) {
        for (const Member& each : guild->members) *answer.add_member_list() = Describe(each);
    }
    return answer;
}

pb::NotifyUpdateGuildInfo GuildRules::OnInfo(Character& member, const pb::RequestUpdateGuildInfo&) {
    pb::NotifyUpdateGuildInfo answer;
    // The same message that SendInfo spreads, but for the asker alone. Without a guild,
    // `guild_info` stays unset.
    if (const Guild* guild = GuildOf(member)) *answer.mutable_guild_info() = Describe(*guild);
    return answer;
}

// Joining

std::string GuildRules::Obstacle(const Guild& guild, const Character& character) {
    // The result is the reason for a refusal, ready to be shown; an empty one means that the
    // character may join. It is asked again when an application or invitation is accepted, because
    // level, membership and free places may have changed since it was made.
    if (GuildOf(character)) return character.Name() + " is in a guild already.";
    if (character.Level() < guild.requireLevel) {
        return guild.name + " takes members from level " + std::to_string(guild.requireLevel) + ".";
    }
    // The same sum as in Describe. A guild of level 2 holds 30, so the thirtieth member still gets
    // in and the next is refused.
    if (guild.members.size() >= static_cast<std::size_t>(kBaseMembers + kMembersPerLevel * (guild.level - 1))) {
        return guild.name + " is full.";
    }
    return {};
}

void GuildRules::Join(Guild& guild, Character& character) {
    // Nothing is checked here, so Obstacle has to be asked first. With one guild found, the
    // character's applications to all of them lapse.
    for (Guild& each : m_Guilds) std::erase(each.applicants, character.id);
    guild.members.push_back({&character, pb::GUILD_MEMBER, static_cast<std::uint32_t>(m_Game.GetClock().Time())});
    m_Game.SetProperty(character, pb::EGuildName, guild.name);
    pb::NotifyGuildAddMember notice;
    *notice.mutable_member_info() = Describe(guild.members.back());
    // Sent after the newcomer has been added, so he gets the notice too.
    SendToMembers(guild, pb::OP_GUILD_ADD_MEMBER, notice);
    UpdatePrompts(guild);
}

void GuildRules::OnApply(Character& applicant, const pb::RequestApplyJoinGuild& request) {
    Guild* guild = FindGuild(request.name());
    if (!guild) return m_Game.ShowMessage(applicant, "There is no such guild.");
    if (const std::string why = Obstacle(*guild, applicant); !why.empty()) return m_Game.ShowMessage(applicant, why);
    Apply(*guild, applicant);
}

void GuildRules::Apply(Guild& guild, Character& applicant) {
    // A resident master does not keep anyone waiting: the applicant joins at once, even if the
    // guild asks for approval.
    if (!guild.requireVerify || guild.members.front().who->resident) return Join(guild, applicant);
    // Applying twice leaves one entry, though the applicant is told again that he has to wait.
    if (std::find(guild.applicants.begin(), guild.applicants.end(), applicant.id) == guild.applicants.end()) {
        guild.applicants.push_back(applicant.id);
    }
    m_Game.ShowMessage(applicant, "Your application to " + guild.name + " waits for an officer.");
    UpdatePrompts(guild);
}

pb::ResponseGetApplyList GuildRules::OnApplications(Character& manager, const pb::RequestGetApplyList&) {
    pb::ResponseGetApplyList answer;
    const Guild* guild = ManagedBy(manager);
    // ManagedBy has already told the character why, so an empty list is answer enough.
    if (!guild) return answer;
    for (const int id : guild->applicants) {
        // Only the id is stored, so name and level are read afresh and show the applicant as he is
        // now.
        const Character* applicant = m_Game.FindCharacter(id);
        if (!applicant) continue;
        pb::GuildApplyInfo& info = *answer.add_apply_list();
        info.set_charid(id);
        info.set_name(applicant->Name());
        info.set_race(applicant->base.race());
        info.set_level(applicant->Level());
    }
    return answer;
}

void GuildRules::OnProcessApply(Character& manager, const pb::RequestProcessApply& request) {
    Guild* guild = ManagedBy(manager);
    if (!guild) return;
    const auto waiting = std::find(guild->applicants.begin(), guild->applicants.end(), request.charid());
    // Happens when another officer has been quicker, or when the applicant has joined a guild in
    // the meantime.
    if (waiting == guild->applicants.end()) return m_Game.ShowMessage(manager, "That application has been answered.");
    // The application is used up whatever the verdict. If Obstacle then stands in the way, the
    // character has to apply again.
    guild->applicants.erase(waiting);
    Character* applicant = m_Game.FindCharacter(request.charid());
    if (applicant && request.agree()) {
        if (const std::string why = Obstacle(*guild, *applicant); !why.empty()) {
            m_Game.ShowMessage(manager, why);
        } else {
            // Join updates the prompts itself; the other outcomes go on to the call at the end.
            return Join(*guild, *applicant);
        }
    } else if (applicant) {
        m_Game.ShowMessage(*applicant, guild->name + " has turned down your application.");
    }
    UpdatePrompts(*guild);
}

void GuildRules::OnInvite(Character& inviter, const pb::RequestInviteJoinGuild& request) {
    Guild* guild = ManagedBy(inviter);
    if (!guild) return;
    Character* guest = m_Game.FindCharacter(request.charname());
    if (!guest || guest == &inviter) return m_Game.ShowMessage(inviter, "Nobody else goes by that name.");
    if (!guest->IsOnline()) return m_Game.ShowMessage(inviter, guest->Name() + " is offline.");
    if (const std::string why = Obstacle(*guild, *guest); !why.empty()) return m_Game.ShowMessage(inviter, why);
    // A resident is not asked but joins on the spot.
    if (guest->resident) return Join(*guild, *guest);
    // The id is stored rather than a pointer, since the guild may be dissolved before the answer
    // comes.
    guest->State<Invitation>().guildId = guild->id;
    pb::NotifyInviteJoinGuild question;
    question.set_charname(inviter.Name());
    question.set_guildname(guild->name);
    m_Game.Send(*guest, pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, question);
    m_Game.ShowMessage(inviter, "You have invited " + guest->Name() + ".");
}

void GuildRules::OnInviteAnswered(Character& guest, const pb::RequestInviteResult& request) {
    // Reading the invitation also clears it, so it can be answered only once.
    const int id = std::exchange(guest.State<Invitation>().guildId, 0);
    const auto invited = std::find_if(m_Guilds.begin(), m_Guilds.end(), [&](const Guild& g) { return g.id == id; });
    // Covers both an answer without an invitation and a guild that has gone in the meantime.
    if (invited == m_Guilds.end()) return m_Game.ShowMessage(guest, "That invitation is no longer open.");
    // A refusal is reported to the master and the officers, whichever of them sent the invitation.
    if (request.agree() == 0) {
        for (const Member& member : invited->members) {
            if (IsManager(member.title)) m_Game.ShowMessage(*member.who, guest.Name() + " has declined to join.");
        }
        return;
    }
    if (const std::string why = Obstacle(*invited, guest); !why.empty()) return m_Game.ShowMessage(guest, why);
    Join(*invited, guest);
}

// Ranks and leaving

GuildRules::Guild* GuildRules::ManagedBy(Character& character) {
    // On null the character has already been told the reason, so callers need only return.
    Guild* guild = GuildOf(character);
    if (!guild) {
        m_Game.ShowMessage(character, "You are not in a guild.");
        return nullptr;
    }
    if (MemberOf(*guild, character)->title == pb::GUILD_MEMBER) {
        m_Game.ShowMessage(character, "Only the master and the officers may do that.");
        return nullptr;
    }
    return guild;
}

void GuildRules::Remove(Guild& guild, Character& member) {
    pb::NotifyGuildRemoveMember notice;
    notice.set_name(member.Name());
    // Sent before the member is erased, so that he hears of it as well.
    SendToMembers(guild, pb::OP_GUILD_REMOVE_MEMBER, notice);
    std::erase_if(guild.members, [&](const Member& each) { return each.who == &member; });
    m_Game.SetProperty(member, pb::EGuildName, "");
    // UpdatePrompts reaches only those still in the guild, so the count of an officer who leaves
    // is cleared here.
    m_Game.SetPrompt(member, pb::PromptGuildApplyFor, 0);
    if (guild.members.empty()) {
        // The last member takes the guild with him. After this `guild` refers to nothing, so
        // neither this method nor its caller may use it again.
        m_Guilds.remove_if([&](const Guild& each) { return &each == &guild; });
    } else {
        SendInfo(guild);
    }
}

void GuildRules::OnRemove(Character& remover, const pb::RequestGuildRemoveMember& request) {
    Guild* guild = GuildOf(remover);
    if (!guild) return m_Game.ShowMessage(remover, "You are not in a guild.");
    const Member& self = *MemberOf(*guild, remover);
    // An empty name means that the sender himself wants to leave.
    Character* target = request.name().empty() ? &remover : m_Game.FindCharacter(request.name());
    Member* member = target ? MemberOf(*guild, *target) : nullptr;
    if (!member) return m_Game.ShowMessage(remover, request.name() + " is not in your guild.");
    if (target == &remover) {
        // A master may leave only when he is alone, and the guild then ends with him. Otherwise he
        // has to pass on his rank first, so that the guild keeps a master.
        if (self.title == pb::GUILD_MASTER && guild->members.size() > 1) {
            return m_Game.ShowMessage(remover, "Hand the guild over before you leave it.");
        }
        return Remove(*guild, remover);
    }
    // The master may remove anyone else, an officer only plain members.
    const bool allowed = self.title == pb::GUILD_MASTER || (IsManager(self.title) && member->title == pb::GUILD_MEMBER);
    if (!allowed) return m_Game.ShowMessage(remover, "You may not remove " + target->Name() + ".");
    m_Game.ShowMessage(*target, "You have been removed from " + guild->name + ".");
    Remove(*guild, *target);
}

void GuildRules::SetTitle(Guild& guild, Member& member, pb::GuildTitle title) {
    // Taken before the rotation below, which moves the records: `member` may then refer to
    // somebody else.
    Character& who = *member.who;
    member.title = title;
    if (title == pb::GUILD_MASTER) {
        // The master stands first.
        const auto place = std::find_if(guild.members.begin(), guild.members.end(),
                                        [&](const Member& each) { return each.who == &who; });
        // Brings the new master to the front and moves those before him back by one: from A, B, C,
        // D with C as the new master comes C, A, B, D. The former master's title is not touched
        // here; the caller sees to it.
        std::rotate(guild.members.begin(), place, place + 1);
    }
    pb::NotifyChangeGuildTitle notice;
    notice.set_name(who.Name());
    notice.set_title(title);
    SendToMembers(guild, pb::OP_GUILD_CHANGE_TITLE, notice);
}

void GuildRules::OnChangeTitle(Character& changer, const pb::RequestChangeGuildTitle& request) {
    Guild* guild = GuildOf(changer);
    if (!guild) return m_Game.ShowMessage(changer, "You are not in a guild.");
    const pb::GuildTitle own = MemberOf(*guild, changer)->title;
    Character* target = m_Game.FindCharacter(request.name());
    Member* member = target ? MemberOf(*guild, *target) : nullptr;
    if (!member) return m_Game.ShowMessage(changer, request.name() + " is not in your guild.");
    const pb::GuildTitle title = request.title();
    const bool onSelf = target == &changer;
    // What is not expressly granted below stays forbidden, an unknown title included.
    bool allowed = false;
    // Mastership can only be handed on by the master, and to somebody else.
    if (title == pb::GUILD_MASTER) allowed = own == pb::GUILD_MASTER && !onSelf;
    // Only a plain member can be raised to officer, so the master cannot lower himself by this
    // request.
    if (title == pb::GUILD_SECOND) allowed = own == pb::GUILD_MASTER && member->title == pb::GUILD_MEMBER;
    // Covers only officers going down a rank: the master may lower them, and an officer may step
    // down by himself.
    if (title == pb::GUILD_MEMBER) {
        allowed = member->title != pb::GUILD_MASTER && member->title != pb::GUILD_MEMBER &&
                  (own == pb::GUILD_MASTER || onSelf);
    }
    if (!allowed) return m_Game.ShowMessage(changer, "You may not give that rank.");
    if (title == pb::GUILD_MASTER) {
        // The old master steps down first, so that the guild does not have two masters at any
        // moment. Both records are looked up afresh, as SetTitle may reorder the list.
        SetTitle(*guild, *MemberOf(*guild, changer), pb::GUILD_SECOND);
        SetTitle(*guild, *MemberOf(*guild, *target), pb::GUILD_MASTER);
        // The guild's description names its master, so it has changed too.
        SendInfo(*guild);
    } else {
        SetTitle(*guild, *member, title);
    }
    UpdatePrompts(*guild);
}

// The notice and the conditions

void GuildRules::OnChangeNotice(Character& writer, const pb::RequestChangeGuildNotice& request) {
    Guild* guild = GuildOf(writer);
    if (!guild) return m_Game.ShowMessage(writer, "You are not in a guild.");
    if (MemberOf(*guild, writer)->title == pb::GUILD_MEMBER) {
        return m_Game.ShowMessage(writer, "Only the master and the officers may change the notice.");
    }
    guild->notice = request.notice();
    pb::NotifyChangeGuildNotice notice;
    notice.set_notice(guild->notice);
    // The writer gets no other answer: he receives the same notice as all the others.
    SendToMembers(*guild, pb::OP_GUILD_CHANGE_NOTICE, notice);
}

pb::ResponseChangeGuildRequire GuildRules::OnChangeRequire(Character& manager,
                                                           const pb::RequestChangeGuildRequire& request) {
    Guild* guild = ManagedBy(manager);
    if (!guild) return Result<pb::ResponseChangeGuildRequire>(kRefused);
    // Both ends are allowed, and 0 lets every level in.
    if (request.require_level() < 0 || request.require_level() > kMaxLevel) {
        m_Game.ShowMessage(manager, "Choose a level from 0 to " + std::to_string(kMaxLevel) + ".");
        return Result<pb::ResponseChangeGuildRequire>(kRefused);
    }
    // Only those who join from now on are measured by this. Members stay, and waiting applicants
    // are tested against the new level when their application is answered.
    guild->requireLevel = request.require_level();
    guild->requireVerify = request.require_verify();
    return Result<pb::ResponseChangeGuildRequire>(kSuccess);
}

// Stocks, level and skills

pb::NotifyGuildDonateResource GuildRules::OnDonate(Character& giver, const pb::RequestGuildDonateResource& request) {
    const auto refuse = [&](const std::string& why) {
        m_Game.ShowMessage(giver, why);
        return Result<pb::NotifyGuildDonateResource>(kRefused);
    };
    Guild* guild = GuildOf(giver);
    if (!guild) return refuse("You are not in a guild.");
    const int ore = request.resource1();
    const int crystal = request.resource2();
    auto& items = m_Game.Get<ItemRules>();
    // A negative amount would pass the count below and lower the guild's stock, so it is refused
    // before anything else is looked at.
    if (ore < 0 || crystal < 0 || ore + crystal == 0) return refuse("Choose what to give first.");
    // Both stocks are counted before either is taken, so that too few crystals do not cost the
    // giver his ore.
    if (items.Count(giver, Item::kGuildOre) < ore || items.Count(giver, Item::kGuildCrystal) < crystal) {
        return refuse("Your bag does not hold that much.");
    }
    // Take is called only for what is really given, so a gift may consist of one resource alone.
    if ((ore > 0 && !items.Take(giver, Item::kGuildOre, ore)) ||
        (crystal > 0 && !items.Take(giver, Item::kGuildCrystal, crystal))) {
        return refuse("Your bag does not hold that much.");
    }
    // Worked out in 64 bits, since a large gift times its rate can exceed an int. A gift of 3 ore
    // and 4 crystals is worth 3 * kOreRate + 4 * kCrystalRate.
    const std::int64_t points = std::int64_t{ore} * kOreRate + std::int64_t{crystal} * kCrystalRate;
    // The stocks stop at the largest int instead of overflowing: the sum is formed in 64 bits and
    // cut before it is stored.
    guild->ore = static_cast<int>(std::min<std::int64_t>(std::int64_t{guild->ore} + ore, INT32_MAX));
    guild->crystal = static_cast<int>(std::min<std::int64_t>(std::int64_t{guild->crystal} + crystal, INT32_MAX));
    guild->credits = static_cast<int>(std::min<std::int64_t>(guild->credits + points, INT32_MAX));
    // The points count twice: they have gone to the guild, which spends them in OnUpgrade and
    // OnDevelop, and now go to the giver, who spends his own in OnLearn.
    m_Game.Give(giver, pb::EGuildCredits, points);
    // Comes after Give, so that the members see the giver's new contribution.
    SendMember(*guild, *MemberOf(*guild, giver));
    SendInfo(*guild);
    m_Game.ShowMessage(giver, "Thank you for your contribution of " + std::to_string(points) + ".");
    return Result<pb::NotifyGuildDonateResource>(kSuccess);
}

pb::NotifyGuildUpgrade GuildRules::OnUpgrade(Character& manager, const pb::RequestGuildUpgrade&) {
    const auto refuse = [&](const std::string& why) {
        m_Game.ShowMessage(manager, why);
        return Result<pb::NotifyGuildUpgrade>(kRefused);
    };
    Guild* guild = GuildOf(manager);
    if (!guild || !IsManager(MemberOf(*guild, manager)->title)) return refuse("Only the master and officers may.");
    // The price stands in the row of the level to be reached: a guild of level 3 pays what row 4
    // asks. No such row means that the top is reached.
    const Store::GuildLevelInfo* next = m_Game.Table<Store::GuildLevelInfo>().Item(guild->level + 1);
    if (!next) return refuse("The guild has reached its highest level.");
    // All three are tested before any is taken, so a refusal leaves the stocks whole.
    if (guild->ore < next->req1 || guild->crystal < next->req2 || guild->credits < next->req3) {
        return refuse("The guild's stocks are too small.");
    }
    guild->ore -= next->req1;
    guild->crystal -= next->req2;
    guild->credits -= next->req3;
    ++guild->level;
    // Tells the members of the new level and, with it, of ten more places.
    SendInfo(*guild);
    return Result<pb::NotifyGuildUpgrade>(kSuccess);
}

pb::NotifyGuildDevelopSkill GuildRules::OnDevelop(Character& manager, const pb::RequestGuildDevelopSkill& request) {
    const auto refuse = [&](const std::string& why) {
        m_Game.ShowMessage(manager, why);
        return Result<pb::NotifyGuildDevelopSkill>(kRefused);
    };
    Guild* guild = GuildOf(manager);
    if (!guild || !IsManager(MemberOf(*guild, manager)->title)) return refuse("Only the master and officers may.");
    const Store::GuildSkillInfo* skill = m_Game.Table<Store::GuildSkillInfo>().Item(request.skill_id());
    const int level = request.skill_level();
    // Levels are developed one by one. A skill that the guild has not begun reads as 0, so its
    // first level is 1.
    if (!skill || level != guild->skills[skill->id] + 1) return refuse("That level cannot be developed now.");
    // The entry is found by its level number, not by its place in the list.
    const auto entry = std::find_if(skill->levels.begin(), skill->levels.end(),
                                    [&](const Store::GuildSkillInfo::SkillInfo& each) { return each.level == level; });
    if (entry == skill->levels.end()) return refuse("The skill is fully developed.");
    // The guild's own level limits its skills, even when the stocks would suffice.
    if (guild->level < entry->guildLevel) return refuse("The guild's level is too low.");
    if (guild->ore < entry->req1 || guild->crystal < entry->req2 || guild->credits < entry->req3) {
        return refuse("The guild's stocks are too small.");
    }
    guild->ore -= entry->req1;
    guild->crystal -= entry->req2;
    guild->credits -= entry->req3;
    guild->skills[skill->id] = level;
    pb::NotifyGuildDevelopSkill notice;
    notice.set_skill_id(skill->id);
    notice.set_skill_level(level);
    for (const Member& member : guild->members) {
        // The manager is passed over because he gets the same message as the answer to his
        // request.
        if (member.who != &manager) m_Game.Send(*member.who, pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL, notice);
    }
    SendInfo(*guild);
    return notice;
}

pb::ResponseGuildLearnSkill GuildRules::OnLearn(Character& learner, const pb::RequestGuildLearnSkill& request) {
    const auto refuse = [&](const std::string& why) {
        m_Game.ShowMessage(learner, why);
        return Result<pb::ResponseGuildLearnSkill>(kRefused);
    };
    Guild* guild = GuildOf(learner);
    if (!guild) return refuse("You are not in a guild.");
    const Store::GuildSkillInfo* skill = m_Game.Table<Store::GuildSkillInfo>().Item(request.skill_id());
    const int level = request.skill_level();
    // The guild's developed level is the ceiling for its members.
    if (!skill || level < 1 || level > guild->skills[skill->id]) return refuse("The guild has not developed that.");
    // With the guild at level 3 and the learner at 1, only level 2 is accepted.
    if (level != SkillRules::LevelOf(learner, skill->id) + 1) return refuse("Learn the levels one by one.");
    const auto entry = std::find_if(skill->levels.begin(), skill->levels.end(),
                                    [&](const Store::GuildSkillInfo::SkillInfo& each) { return each.level == level; });
    const int cost = entry != skill->levels.end() ? entry->cost : 0;
    // Paid from the learner's own contribution; the guild's credits are not touched.
    if (!m_Game.Take(learner, pb::EGuildCredits, cost)) return refuse("Your contribution is too small.");
    m_Game.Get<SkillRules>().Teach(learner, skill->id, level);
    // The learner's contribution has gone down, so his record is sent to the members again.
    SendMember(*guild, *MemberOf(*guild, learner));
    pb::ResponseGuildLearnSkill answer;
    answer.set_skill_id(skill->id);
    answer.set_skill_level(level);
    return answer;
}

pb::NotifyGetGuildSkill GuildRules::OnSkills(Character& member, const pb::RequestGetGuildSkill&) {
    pb::NotifyGetGuildSkill answer;
    const Guild* guild = GuildOf(member);
    if (!guild) return answer;
    for (const auto& [id, level] : guild->skills) {
        // Looking up a skill in OnDevelop or OnLearn leaves an entry of 0 behind when the guild
        // does not have it. Such entries are not shown.
        if (level < 1) continue;
        pb::GuildSkillData& skill = *answer.add_skill_list();
        skill.set_id(id);
        skill.set_level(level);
    }
    return answer;
}

}  // namespace Server
