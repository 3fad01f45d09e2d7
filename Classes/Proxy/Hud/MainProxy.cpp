#include "Proxy/Hud/MainProxy.h"

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/ScreenTasks.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Core/VisibleRect.h"
#include "UI/Hud/TopPanel.h"
#include "Vek/UtilityHelper.h"

MainProxy::MainProxy() : Proxy("MainProxy") {
    RegisterProtocol();
}

void MainProxy::RegisterProtocol() {
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_ERROR, &MainProxy::handleNotifyGeneralError);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_GAME_CONFIG, &MainProxy::handleNotifyGameConfig);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_SERVER_TIME, &MainProxy::handleNotifyServerTime);
}

void MainProxy::onLogout() {
    m_InGame = false;
    m_Shortcuts.clear();
}

void MainProxy::AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::ShortcutKeyData>& shortcuts) {
    for (const pb::ShortcutKeyData& shortcut : shortcuts) m_Shortcuts.emplace(shortcut.key_slot(), shortcut);
}

std::vector<const stSkillData*> MainProxy::getShortcutSkills() const {
    std::vector<const stSkillData*> ready;
    for (const auto& [slot, shortcut] : m_Shortcuts) {
        if (shortcut.type() != pb::ShortcutKeyData::KEY_TYPE_SKILL) continue;
        const stSkillData* skill = SkillProxy::Instance()->GetSkillData(shortcut.item_id());
        if (skill && skill->remaining <= 0) ready.push_back(skill);
    }
    return ready;
}

void MainProxy::ShowCommonString(StringArg text) {
    if (text.empty()) return;
    const Point restingPlace = UIAdmin::FetchPanel<TopPanel>()->GetShowingStringNextPosition();
    StartTask<FloatScreenTextTask>(text, VisibleRect::center(), restingPlace);
}

int64_t MainProxy::GetClientTime() {
    return UtilityHelper::getCurClientSecond();
}

void MainProxy::handleNotifyGeneralError(const pb::NotifyGeneralError& notice) {
    ShowCommonString(notice.content());
}

void MainProxy::handleNotifyGameConfig(const pb::NotifyGameConfig& config) {
    m_GameConfig = config;
}

void MainProxy::handleNotifyServerTime(const pb::NotifyServerTime& notice) {
    m_ServerTimeOffset = notice.time() - GetClientTime();
}
