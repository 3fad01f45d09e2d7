/*
 * Draws the player's own character twice: as the unit on the map and as a separate preview figure.
 * AfterLoadScene sees to both, then dresses them from the avatar package. The mall works on the
 * preview alone: BeginViewMall copies what the lead wears into two maps, TryOnAvatars changes one
 * of them and uses the other to undo, and EndViewMall empties both.
 */
#include "Proxy/AvatarSlots.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/Percent.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/ItemTables.h"

namespace {

constexpr Rgb3 kLeadNameColor{91, 170, 223};

IUnit* Lead() {
    return LeadController::Instance()->GetLeadChar();
}

// The bare figure for a race and reincarnation, without id, name or place; CreateLead adds those.
std::unique_ptr<CharacterInfo> DefaultLook(const pb::CharBase& base, const pb::CharData& data) {
    auto info = std::make_unique<CharacterInfo>();
    info->key.type = UNIT_TYPE_CHAR;
    GetLookAvatars(info->avatars, base.race(), data.reincarnate());
    return info;
}

}  // namespace

void CharInfoProxy::AfterLoadScene() {
    if (!LeadController::Instance()->GetSelfID().IsValid() && charId != -1) CreateLead();
    if (IUnit* lead = Lead()) lead->SetVisible(true);
    // Must come before RefreshLeadAvatars, as DressPreview does nothing without a preview unit.
    UnitAdmin::Instance()->GenerateViewUnit(DefaultLook(charBase, charData));
    RefreshLeadAvatars(true);
    LoginProxy::Instance()->Req_StartGame();
}

void CharInfoProxy::CreateLead() const {
    std::unique_ptr<CharacterInfo> info = DefaultLook(charBase, charData);
    info->key = {charId, UNIT_TYPE_CHAR};
    info->mapPos = MapData::Instance()->FromServerPosition(charBase.x(), charBase.y());
    info->name = charBase.charname();
    info->nameColor = kLeadNameColor;
    info->race = info->modelId = charBase.race();
    info->country = charBase.country();
    // Ownership of `info` is handed over here, so nothing may read it afterwards. If creation
    // fails, no self ID is set and the next AfterLoadScene tries again.
    if (Character* lead = Character::CreateEx(std::move(info))) {
        LeadController::Instance()->SetSelfID(lead->GetKey());
        lead->SetNameVisible(true);
    }
}

void CharInfoProxy::RenameLead() const {
    if (IUnit* lead = Lead()) lead->SetName(charBase.charname());
}

void CharInfoProxy::RefreshLeadHpBar() const {
    IUnit* lead = Lead();
    if (lead && tempProperty.maxHp != 0) lead->SetHeadHpPercent(PercentOf(charData.hp(), tempProperty.maxHp));
}

void CharInfoProxy::RefreshLeadAvatars(bool alsoPreview) const {
    google::protobuf::RepeatedField<int> looks;
    for (const pb::ItemData* item : ItemProxy::Instance()->GetPackage(PACKAGE_AVATAR)->Items())
        looks.Add(item->item_id());
    const AvatarMap avatars = SceneProxy::GetCharAvatars(charBase.race(), looks);
    if (IUnit* lead = Lead()) lead->ChangeEquipment(avatars);
    if (alsoPreview) DressPreview(avatars);
}

void CharInfoProxy::DressPreview(const AvatarMap& avatars) {
    Character* preview = UnitAdmin::Instance()->GetViewUnit();
    if (!preview) return;
    preview->ChangeEquipment(avatars);
    // Or it would keep the old look until its next frame.
    preview->ResetAnimation(ANIM_IDLE, /*force=*/true);
}

void CharInfoProxy::BeginViewMall() {
    const IUnit* lead = Lead();
    if (!lead) return;
    m_MallOriginalAvatars = m_MallTryOnAvatars = lead->GetEquipments();
    DressPreview(m_MallTryOnAvatars);
}

void CharInfoProxy::TryOnAvatars(int equipmentId) {
    const Store::EquipInfo* piece = EquipmentReader::Find(equipmentId);
    // An unknown id, or a slot that is not drawn such as 4, leaves the outfit as it is.
    if (const auto type = piece ? AvatarTypeOfSlot(piece->slot) : std::nullopt) {
        Equip& worn = m_MallTryOnAvatars[*type];
        // With an original look of 10 and a piece of look 20, the first try gives 20 and the
        // second gives 10 again.
        worn = {*type, worn.look == piece->look ? m_MallOriginalAvatars[*type].look : piece->look};
    }
    DressPreview(m_MallTryOnAvatars);
}

void CharInfoProxy::EndViewMall() {
    m_MallOriginalAvatars.clear();
    m_MallTryOnAvatars.clear();
}
