// Looking at another player.

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Character/CharViewPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/BagPanel.h"
#include "UI/Item/EquipFence.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr int kMaxMembersToInvite = 5;

void CloseView() {
    UIAdmin::SetVisible<CharViewPanel>(false);
    // A bag that was opened before the answer came gets its equipment page back.
    if (UIAdmin::IsVisible<BagPanel>()) ItemProxy::Instance()->UI_Quick_Bag();
}

void InviteToTeam(const std::string& name, int leadId) {
    TeamProxy* team = TeamProxy::Instance();
    if (!team->IsInTeam(name) || (team->IsTeamMaster(leadId) && team->GetMemberCount() <= kMaxMembersToInvite)) {
        team->Req_TeamInvite(name);
    } else {
        Say(CharacterText::CannotInvite);
    }
}

}  // namespace

// Storing a record with nothing but the name empties both item containers, so the previous
// player's items are not shown while the answer is on its way.
void CharInfoProxy::Active_ViewCharacter(const std::string& name) {
    pb::ResponseLookCharEquip nameOnly;
    nameOnly.set_name(name);
    SetViewedChar(nameOnly);
    // Not done through RefreshCharView, which would already say that the player has no guild.
    OpenCharView()->SetText(name, "", "");
    RefreshCharView_Equips();
    Req_LookCharEquip(name);
}

void CharInfoProxy::Req_LookCharEquip(const std::string& name) {
    pb::RequestLookCharEquip request;
    request.set_name(name);
    SendCmd(request);
}

void CharInfoProxy::handleResponseLookCharEquip(const pb::ResponseLookCharEquip& response) {
    // Comes first, as both redraws below read the stored record.
    SetViewedChar(response);
    google::protobuf::RepeatedField<int> looks;
    for (const pb::ItemData& item : response.avatar_items()) looks.Add(item.item_id());
    // The preview figure is the one that the mall and the lead's own look use too, so this
    // replaces what it wore.
    DressPreview(SceneProxy::GetCharAvatars(response.race(), looks));
    RefreshCharView();
    RefreshCharView_Equips();
}

// Replaces the record and both item containers together, so that they describe the same player.
void CharInfoProxy::SetViewedChar(const pb::ResponseLookCharEquip& viewed) {
    m_ViewedChar = viewed;
    m_ViewEquips.ResetItems(viewed.equip_items());
    m_ViewAvatars.ResetItems(viewed.avatar_items());
}

CharViewPanel* CharInfoProxy::OpenCharView() {
    EquipFence* fence = EquipFence::Instance();
    fence->mode = EquipFence::Mode::Viewing;
    // Asked before the view is made visible: a view that opens starts on the equipment page, while
    // one that is already open keeps its page when the answer arrives.
    if (!UIAdmin::IsVisible<CharViewPanel>()) fence->SelectPage(EquipFence::EquipType::Equipment);
    return UIAdmin::SetVisible<CharViewPanel>(true);
}

void CharInfoProxy::RefreshCharView() const {
    const Store::RaceCommonInfo* race = RaceCommonReader::Find(m_ViewedChar.race());
    const std::string& guild = m_ViewedChar.guild_name();
    // At level 42 the middle text is the race's name followed by ".lv.42"; it stays empty for a
    // race that the table does not know.
    OpenCharView()->SetText(m_ViewedChar.name(), race ? format("%s.lv.%d", race->name, m_ViewedChar.level()) : "",
                            guild.empty() ? TextOrEmpty(CharacterText::NoGuild) : guild);
}

// Any page but the avatar page counts as equipment. Drawing and clicking both go through here, so
// a click finds the item that its slot shows.
const FItemContainer& CharInfoProxy::ViewedPage() const {
    return EquipFence::Instance()->GetPage() == EquipFence::EquipType::Avatar ? m_ViewAvatars : m_ViewEquips;
}

void CharInfoProxy::RefreshCharView_Equips() const {
    EquipFence* fence = EquipFence::Instance();
    int64_t ability = 0;
    for (int slot = 0; slot < kWornSlotCount; ++slot) {
        fence->SetEquips(slot, GeneratorSlotWidgetInfo(ViewedPage().GetItem(slot), slot));
        // Both containers count, whichever page is shown: 30 from equipment and 20 from an avatar
        // piece make 50 on either page.
        for (const pb::ItemData* item : {m_ViewEquips.GetItem(slot), m_ViewAvatars.GetItem(slot)}) {
            ability += GetItemAbility(item, RowOf(item));
        }
    }
    fence->SetAbility(format("%s:%d", TextById(ItemText::TotalAbility), ability));
}

void CharInfoProxy::ViewCharacter_Item(int slot) const {
    if (const pb::ItemData* item = ViewedPage().GetItem(slot)) ItemProxy::ShowItemView(*item);
}

void CharInfoProxy::UI_Char_View_Btn(const VekMVC::Notification& note) {
    // A reference into m_ViewedChar, so the record must not be replaced before the last use below.
    const std::string& name = m_ViewedChar.name();
    switch (Vek::PtrToInt(note.getBody())) {
        case CharViewPanel::BTN_EXIT: CloseView(); break;
        case CharViewPanel::BTN_CHAT:
            ChatProxy::Instance()->SwitchToPrivateChannel(name);
            CloseView();
            break;
        case CharViewPanel::BTN_MAIL:
            SocialProxy::Instance()->MailForCharacter(name);
            CloseView();
            break;
        // Unlike chat and mail, a friend request or a team invitation leaves the view open.
        case CharViewPanel::BTN_FRIEND: SocialProxy::Instance()->Req_AddFriend(name); break;
        case CharViewPanel::BTN_TEAM: InviteToTeam(name, charId); break;
        default: break;
    }
}
