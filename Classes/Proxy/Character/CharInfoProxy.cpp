/*
 * Connects the lead's record to the server and the windows, and fills and empties it. The
 * constructor registers the messages and the UI notifications; from then on handlers and observers
 * drive the class. Entering the game copies the received records in, and logout resets the lead's
 * values. Changing map, re-joining and logging out also drop a pending press of a plus button,
 * whose answer may no longer come.
 */
#include "Proxy/Character/CharInfoProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "UI/Character/CharAttriFence.h"
#include "UI/Character/CharViewPanel.h"
#include "UI/Character/CharacterPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Shop/MallPanel.h"

CharInfoProxy::CharInfoProxy() : Proxy("CharInfoProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void CharInfoProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestUseLvupPoint>(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT);
    RegisterRequest<pb::RequestRecharge>(pb::MSG_CHARDATA, pb::OP_RECHARGE);
    RegisterRequest<pb::RequestLookCharEquip>(pb::MSG_CHARDATA, pb::OP_LOOK_CHAR_EQUIP);

    // Property updates have a handler but no request, as the server sends them unasked.
    BindHandler(pb::MSG_CHARDATA, pb::OP_UPDATE_PROPERTY, &CharInfoProxy::handleNotifyUpdateProperty);
    BindHandler(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT, &CharInfoProxy::handleResponseUseLvupPoint);
    BindHandler(pb::MSG_CHARDATA, pb::OP_LOOK_CHAR_EQUIP, &CharInfoProxy::handleResponseLookCharEquip);
}

void CharInfoProxy::RegisterObservers() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_CHAR, &CharInfoProxy::UI_ShortcutCharacter);
    Observe(CharacterPanel::UI_CHARACTER_EXIT, &CharInfoProxy::UI_Character_Exit);
    Observe(CharacterPanel::UI_CHARACTER_PAGE, &CharInfoProxy::UI_Character_Page);
    Observe(CharAttriFence::UI_CHAR_ATTRI_UPPOINT_BEGIN, &CharInfoProxy::UI_Character_UpPoint_Begin);
    Observe(CharAttriFence::UI_CHAR_ATTRI_UPPOINT_END, &CharInfoProxy::UI_Character_UpPoint_End);
    Observe(CharViewPanel::UI_CHAR_VIEW_BTN, &CharInfoProxy::UI_Char_View_Btn);
    Observe(MallPanel::UI_MALL_CHARGE, &CharInfoProxy::UI_Mall_Charge);
}

void CharInfoProxy::AfterEnterGameCharInfos(const pb::CharBinaryData& binaryData, const pb::CharBase& base,
                                            const pb::CharData& data, int id) {
    charBinaryData = binaryData;
    charBase = base;
    charData = data;
    charId = id;
    // After a re-join, the answer that the old connection owed will never come.
    ForgetPointPress();
    // On a first entry there is no unit yet, since AfterLoadScene creates it; on a re-join the
    // existing unit takes the received name.
    RenameLead();
}

void CharInfoProxy::AfterMarry(const std::string& mate) {
    mateName = mate;
    RefreshCharMate();
}

void CharInfoProxy::AfterLeaveGuild() {
    guildName.clear();
    RefreshCharGuild();
}

void CharInfoProxy::UI_Mall_Charge() {
    SendCmd(pb::RequestRecharge());
}

void CharInfoProxy::onChangeMap() {
    ForgetPointPress();
    m_MallOriginalAvatars.clear();
}

void CharInfoProxy::onLogout() {
    ForgetPointPress();
    EndViewMall();
    charBase.Clear();
    charData.Clear();
    charId = 0;
    // With the maxima back at 0, the redraws skip their bars until new values arrive.
    tempProperty = {};
    mateName.clear();
    guildName.clear();
    guildCredits = 0;
}
