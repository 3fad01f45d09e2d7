/*
 * Builds the menu for a clicked guild member and carries out its removals, title changes and
 * leaving. The click turns a row of the sorted list into a member and keeps the name; menu
 * callbacks look that name up again and do nothing if it is gone. Actions that ask first copy the
 * name to m_DialogMember and look it up once more on the answer. The code here sends requests and
 * leaves the member list itself untouched.
 */
#include <optional>
#include <vector>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Confirm.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Store/Texts.h"
#include "UI/Dialog/MenuPanel.h"
#include "UI/Guild/GuildMemberFence.h"
#include "Vek/Format.h"

namespace {

/// The title that a promotion or a demotion gives, or none for a title out of range.
std::optional<pb::GuildTitle> NewTitle(int title, bool promote) {
    // GUILD_SECOND and GUILD_THIRD share both steps, up to GUILD_MASTER and down to GUILD_MEMBER,
    // so no step leads to GUILD_THIRD. A plain member rises straight to GUILD_SECOND.
    switch (title) {
        case pb::GUILD_MEMBER: return promote ? pb::GUILD_SECOND : pb::GUILD_MEMBER;
        case pb::GUILD_MASTER: return promote ? pb::GUILD_MASTER : pb::GUILD_SECOND;
        case pb::GUILD_SECOND:
        case pb::GUILD_THIRD: return promote ? pb::GUILD_MASTER : pb::GUILD_MEMBER;
        default: return std::nullopt;
    }
}

}  // namespace

void GuildProxy::UI_GuildMember_ClickMember(const VekMVC::Notification& note) {
    const pb::GuildMemberInfo* target = GetGuildMemberInSort_ByIndex(Vek::PtrToInt(note.getBody()));
    const pb::GuildMemberInfo* self = GetSelf();
    // The player's own entry is needed too, since its title decides which entries are offered.
    if (!target || !self) return;
    const bool onSelf = CharInfoProxy::Instance()->IsSelf(target->name());
    // The master's entries below do not exclude the player, so without this return a master could
    // be offered his own removal and a handover to himself.
    if (onSelf && target->title() == pb::GUILD_MASTER) return;
    m_MenuMember = target->name();

    SocialProxy* social = SocialProxy::Instance();
    std::vector<FunPairInfo> entries;
    // Both helpers append, so the menu shows the entries in the order of the calls below.
    const auto offer = [&](CharacterAction action) { entries.push_back(social->MenuEntry(action, 0)); };
    const auto own = [&](GuildText title, bool (GuildProxy::*callback)(void*)) {
        entries.push_back({Vek::MakeCallBack(this, callback), TextOrEmpty(title), Engine::kWhite});
    };
    // These need the other side to be online. Mail, offered at the end, needs only that the target
    // is someone else.
    if (target->online() && !onSelf) {
        offer(CharacterAction::View);
        offer(CharacterAction::PrivateChat);
        if (!social->IsFriend(target->name())) offer(CharacterAction::AddFriend);
        if (!TeamProxy::Instance()->IsInTeam(target->name())) offer(CharacterAction::InviteToTeam);
    }
    if (onSelf) {
        if (self->title() == pb::GUILD_SECOND) own(GuildText::StepDown, &GuildProxy::Menu_DemotePost);
        own(GuildText::Leave, &GuildProxy::Menu_LeaveGuild);
    }
    // A master may remove anyone else, a GUILD_SECOND only plain members. A GUILD_SECOND who
    // clicks himself fails the second test, so he gets leaving but not removal.
    if (self->title() == pb::GUILD_MASTER ||
        (self->title() == pb::GUILD_SECOND && target->title() == pb::GUILD_MEMBER)) {
        own(GuildText::Remove, &GuildProxy::Menu_RemoveMember);
    }
    if (self->title() == pb::GUILD_MASTER) {
        own(GuildText::HandOver, &GuildProxy::Menu_PromoteMaster);
        // A GUILD_THIRD target matches neither line, so a master is offered only removal and
        // handover for him.
        if (target->title() == pb::GUILD_MEMBER) own(GuildText::Promote, &GuildProxy::Menu_PromotePost);
        if (target->title() == pb::GUILD_SECOND) own(GuildText::Demote, &GuildProxy::Menu_DemotePost);
    }
    if (!onSelf) offer(CharacterAction::SendMail);
    MenuPanel::Open(entries, MENU_GUILD_MEMBER, GuildMemberFence::Instance()->m_ClickPoint);
}

void GuildProxy::ConfirmOnMenuMember(GuildText question, bool (GuildProxy::*onOk)(void*)) {
    const pb::GuildMemberInfo* target = GetMenuMember();
    if (!target) return;
    // Copied because m_MenuMember changes with the next click that opens a menu, while this
    // question may still be waiting for its answer.
    m_DialogMember = target->name();
    Confirm(UtilityHelper::format(TextById(question), target->name()), Vek::MakeCallBack(this, onOk));
}

bool GuildProxy::Menu_RemoveMember(void*) {
    ConfirmOnMenuMember(GuildText::ConfirmRemove, &GuildProxy::CB_RemoveMember);
    return true;
}

bool GuildProxy::CB_RemoveMember(void*) {
    if (const pb::GuildMemberInfo* target = GetDialogMember()) Req_GuildRemoveMember(target->name());
    return true;
}

bool GuildProxy::Menu_PromoteMaster(void*) {
    ConfirmOnMenuMember(GuildText::ConfirmHandOver, &GuildProxy::CB_PromoteMaster);
    return true;
}

bool GuildProxy::CB_PromoteMaster(void*) {
    if (const pb::GuildMemberInfo* target = GetDialogMember()) Req_ChangeGuildTitle(target->name(), pb::GUILD_MASTER);
    return true;
}

// Sends at once, without a question. The new title is worked out from the title the member has
// now, not from the one he had when the menu opened.
bool GuildProxy::Menu_PromotePost(void*) {
    const pb::GuildMemberInfo* target = GetMenuMember();
    if (!target) return true;
    if (const auto title = NewTitle(target->title(), /*promote=*/true)) Req_ChangeGuildTitle(target->name(), *title);
    return true;
}

bool GuildProxy::Menu_DemotePost(void*) {
    const pb::GuildMemberInfo* target = GetMenuMember();
    if (!target) return true;
    if (const auto title = NewTitle(target->title(), /*promote=*/false)) Req_ChangeGuildTitle(target->name(), *title);
    return true;
}

bool GuildProxy::Menu_LeaveGuild(void*) {
    const pb::GuildMemberInfo* target = GetMenuMember();
    if (!target) return true;
    if (CharInfoProxy::Instance()->IsSelf(target->name())) {
        Active_Guild_Leave_Panel();
    } else {
        Req_GuildRemoveMember(target->name());
    }
    return true;
}

// Needs no menu target: neither this nor its callback reads m_MenuMember or m_DialogMember, so it
// also works when called from outside the menu.
void GuildProxy::Active_Guild_Leave_Panel() {
    Confirm(TextOrEmpty(GuildText::ConfirmLeave),
            Vek::MakeCallBack(this, &GuildProxy::CB_LeaveGuild, Vek::IntToPtr(1)));
}

bool GuildProxy::CB_LeaveGuild(void*) {
    Req_GuildRemoveMember("");
    return true;
}

void GuildProxy::Req_GuildRemoveMember(const std::string& name) {
    pb::RequestGuildRemoveMember request;
    // An empty name leaves the field unset, which is how CB_LeaveGuild asks for the player's own
    // departure. To remove somebody else a caller must pass a name.
    if (!name.empty()) request.set_name(name);
    SendCmd(request);
}

void GuildProxy::Req_ChangeGuildTitle(const std::string& name, pb::GuildTitle title) {
    pb::RequestChangeGuildTitle request;
    request.set_name(name);
    request.set_title(title);
    SendCmd(request);
}
