/*
 * Runs the character window and the spending of level-up points. Choosing a page swaps the
 * window's content and has the proxy in charge fill it. Pressing a plus button asks for one point
 * at once; while it stays down, Update counts further points that are only shown as spent, and
 * letting go asks for them in one request. m_AwaitingPoints links these steps: it is set when a
 * request is sent, cleared by the answer, and holds back new presses and counting meanwhile.
 */
#include <array>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Character/Percent.h"
#include "Proxy/Character/VipProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Character/CharAttriFence.h"
#include "UI/Character/CharPrevilegeFence.h"
#include "UI/Character/CharVipFence.h"
#include "UI/Character/CharacterPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/CharMissionFence.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

// The plus buttons send these numbers in their notification, so the order must match theirs.
enum Attribute { kStrength, kDexterity, kIntelligence, kConstitution, kWisdom };

// Of a held plus button, in seconds.
constexpr float kFirstRepeat = 0.5f;
// Update adds at most one point per call, so this gives no more than about ten points a second.
constexpr float kRepeat = 0.1f;

// May return the argument itself by reference, so do not keep the result of a call with a
// temporary.
const std::string& NameOrNobody(const std::string& name) {
    return name.empty() ? TextOrEmpty(CharacterText::Nobody) : name;
}

}  // namespace

void CharInfoProxy::Active_CharInfoPanel(bool resetPage) {
    auto* panel = UIAdmin::SetVisible<CharacterPanel>(true);
    // Without a content root there is no earlier page to go back to, so the attributes are shown
    // then too.
    if (resetPage || !panel->GetContentRoot()) {
        panel->SelectPage(CharacterPanel::PAGE_ATTRIBUTES);
        ShowAttributePage();
    } else {
        // Brings the attribute page up to date if that is the one shown.
        RefreshCharInfo();
    }
    panel->SetPageCaution(CharacterPanel::PAGE_ATTRIBUTES,
                          MainProxy::Instance()->GetGamePromptCount(pb::PromptLevelupPoint) > 0);
}

void CharInfoProxy::UI_Character_Exit() {
    UIAdmin::SetVisible<CharacterPanel>(false);
}

void CharInfoProxy::UI_Character_Page(const VekMVC::Notification& note) {
    switch (Vek::PtrToInt(note.getBody())) {
        case CharacterPanel::PAGE_ATTRIBUTES: ShowAttributePage(); break;
        case CharacterPanel::PAGE_MISSIONS:
            // The page is put into the window before its proxy is told to fill it.
            UIAdmin::FetchPanel<CharacterPanel>()->SetContentRoot(CharMissionFence::Instance());
            MissionProxy::Instance()->Active_MissionFence();
            break;
        case CharacterPanel::PAGE_VIP:
            UIAdmin::FetchPanel<CharacterPanel>()->SetContentRoot(CharVipFence::Instance());
            VipProxy::Instance()->RefreshVip();
            break;
        case CharacterPanel::PAGE_PRIVILEGES:
            UIAdmin::FetchPanel<CharacterPanel>()->SetContentRoot(CharPrevilegeFence::Instance());
            VipProxy::Instance()->RefreshPrevilegeFunction();
            break;
        default: break;
    }
}

void CharInfoProxy::ShowAttributePage() {
    UIAdmin::FetchPanel<CharacterPanel>()->SetContentRoot(CharAttriFence::Instance());
    RefreshCharInfo();
    RefreshCharMate();
    RefreshCharGuild();
}

void CharInfoProxy::RefreshCharInfo() const {
    CharAttriFence* page = CharAttriFence::Shown();
    // Property updates call this whether or not the window is open, so it has to be harmless
    // without one.
    if (!page || !UIAdmin::IsVisible<CharacterPanel>()) return;

    const TempProperty& values = tempProperty;
    // The maxima come with property updates, perhaps after the window opens. Until then each of
    // these three lines keeps what it showed.
    if (values.maxExp != 0) {
        page->SetLevelInfo(std::to_string(charBase.level()), format("%llu/%llu", charBase.exp(), values.maxExp),
                           PercentOf(charBase.exp(), values.maxExp));
    }
    if (values.maxHp != 0) {
        page->SetHpInfo(format("%d/%d", charData.hp(), values.maxHp), PercentOf(charData.hp(), values.maxHp));
    }
    if (values.maxMp != 0) {
        page->SetMpInfo(format("%d/%d", charData.mp(), values.maxMp), PercentOf(charData.mp(), values.maxMp));
    }
    // The texts go by position, so the order here has to follow the page's.
    page->SetPropertyInfos({std::to_string(values.attackStrength), std::to_string(values.phyDefenceStrength),
                            std::to_string(values.magicDefenceStrength), std::to_string(values.moveSpeed),
                            std::to_string(values.pkCount), PercentText(values.criticalHitChance),
                            PercentText(values.criticalDodgeChance), PercentText(values.hitChance),
                            PercentText(values.dodgeChance)});
    RefreshUpPoints();

    if (const auto* country = CountryReader::Find(charBase.country())) {
        page->SetCountryInfo(country->name, country->flag);
    }
    if (const auto* race = RaceCommonReader::Find(charBase.race())) {
        page->SetRaceInfo(format("%s.png", race->badge), race->badgeText);
    }
}

void CharInfoProxy::RefreshCharMate() const {
    if (CharAttriFence* page = CharAttriFence::Shown()) page->SetMateName(NameOrNobody(mateName));
}

void CharInfoProxy::RefreshCharGuild() const {
    if (CharAttriFence* page = CharAttriFence::Shown()) page->SetGuildName(NameOrNobody(guildName));
}

void CharInfoProxy::RefreshUpPoints() const {
    CharAttriFence* page = CharAttriFence::Shown();
    if (!page) return;
    const auto shown = [this](Attribute attribute, int64_t value) {
        // Points counted during a hold are added here before the server knows of them. With 3
        // points left, strength 10 and a count of 2 on strength, the page shows 12 and 1 point
        // left.
        return std::to_string(attribute == m_Press.attribute ? value + m_Press.count : value);
    };
    page->SetUpPoint(std::to_string(charData.levelup_point() - m_Press.count));
    page->SetUpPointInfos(
        {shown(kStrength, charData.str()), shown(kDexterity, charData.dex()), shown(kIntelligence, charData.intgent()),
         shown(kConstitution, charData.con()), shown(kWisdom, charData.wiz())},
        charData.levelup_point() > 0);
}

void CharInfoProxy::UI_Character_UpPoint_Begin(const VekMVC::Notification& note) {
    // One request at a time: until the last one is answered, the number of points left is out of
    // date.
    if (charData.levelup_point() <= 0 || m_AwaitingPoints) return;
    m_Press = {.held = true, .attribute = Vek::PtrToInt(note.getBody()), .untilRepeat = kFirstRepeat};
    Req_UseLvupPoint(m_Press.attribute, 1);
}

void CharInfoProxy::Update(float dt) {
    // The delay stands still while an answer is due, so the first repeat comes half a second after
    // the first point was confirmed.
    if (!m_Press.held || m_AwaitingPoints) return;
    m_Press.untilRepeat -= dt;
    if (m_Press.untilRepeat > 0) return;

    m_Press.untilRepeat = kRepeat;
    // Never counts more than there is to spend. With 3 points left the count goes 1, 2, 3, and at
    // 3 the press ends by itself and asks for all three.
    m_Press.count = std::min(m_Press.count + 1, charData.levelup_point());
    if (m_Press.count == charData.levelup_point()) {
        UI_Character_UpPoint_End();
    } else {
        RefreshUpPoints();
    }
}

void CharInfoProxy::UI_Character_UpPoint_End() {
    // Letting go after the press has already ended, as when the points ran out, must not send a
    // second request.
    if (!m_Press.held) return;
    Req_UseLvupPoint(m_Press.attribute, m_Press.count);
    m_Press = {};
}

// Clears the waiting flag as well; if it stayed set with no answer to come, the plus buttons would
// stop working.
void CharInfoProxy::ForgetPointPress() {
    m_Press = {};
    m_AwaitingPoints = false;
}

void CharInfoProxy::Req_UseLvupPoint(int attribute, int points) {
    pb::RequestUseLvupPoint request;
    switch (attribute) {
        case kStrength: request.set_inc_str(points); break;
        case kDexterity: request.set_inc_dex(points); break;
        case kIntelligence: request.set_inc_intgent(points); break;
        case kConstitution: request.set_inc_con(points); break;
        case kWisdom: request.set_inc_wiz(points); break;
        default: break;
    }
    // Waits only if SendCmd reports success, since a request that was not sent gets no answer to
    // clear the flag.
    m_AwaitingPoints = SendCmd(request);
}
