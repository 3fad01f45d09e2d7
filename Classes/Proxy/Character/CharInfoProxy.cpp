#include "Proxy/Character/CharInfoProxy.h"

#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Login/LoginProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"

namespace {

constexpr Rgb3 kLeadNameColor{91, 170, 223};

std::unique_ptr<CharacterInfo> DefaultLook(const pb::CharBase& base, const pb::CharData& data) {
    auto info = std::make_unique<CharacterInfo>();
    GetLookAvatars(info->avatars, base.race(), data.reincarnate());
    return info;
}

}  // namespace

CharInfoProxy::CharInfoProxy() : Proxy("CharInfoProxy") {
    BindHandler(pb::MSG_CHARDATA, pb::OP_UPDATE_PROPERTY, &CharInfoProxy::handleNotifyUpdateProperty);
}

void CharInfoProxy::AfterEnterGameCharInfos(const pb::CharBinaryData& binaryData, const pb::CharBase& base,
                                            const pb::CharData& data, int id) {
    charBinaryData = binaryData;
    charBase = base;
    charData = data;
    charId = id;
    if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SetName(charBase.charname());
}

void CharInfoProxy::AfterLoadScene() {
    if (!LeadController::Instance()->GetSelfID().IsValid() && charId != -1) CreateLead();
    if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SetVisible(true);
    UnitAdmin::Instance()->GenerateViewUnit(DefaultLook(charBase, charData));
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
    if (Character* lead = Character::CreateEx(std::move(info))) {
        LeadController::Instance()->SetSelfID(lead->GetKey());
        lead->SetNameVisible(true);
    }
}
