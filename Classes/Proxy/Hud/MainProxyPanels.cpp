// Putting the HUD on the screen, and the parts of it that slide and fold.

#include "App/GameAdmin.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guide/GuideLogic.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Map/BigMapProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/RacePictures.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Scene/Unit/UnitKey.h"
#include "Store/MapTables.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/DummyPanel.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/QuickViewPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Hud/TopPanel.h"
#include "UI/Mission/QuickMissionFence.h"
#include "UI/Social/QuickTeamFence.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Point kSidePanelAway{-160, 0};

void ShowMapTitle(MainPanel& hud) {
    const Store::MapInfo* map = MapReader::Find(GameAdmin::Instance()->GetCurrentMapId());
    // For a map that is not in the table, the name and the flag are left as they were.
    if (!map) return;
    hud.SetMapName(BigMapProxy::Instance()->GetCurrentMapTitle());
    hud.SetMapCountry(CountryFlagImage(map->country));
}

}  // namespace

// Each panel is made visible before it is filled. The steps after the panels bring in what other
// proxies own, such as the player's head view and the buffs.
void MainProxy::Active_MainPanel() {
    UIAdmin::SetVisible<ShortcutPanel>(true)->SetTop(false);
    RefreshShortcuts();

    UIAdmin::SetVisible<QuickViewPanel>(true);
    RefreshQuickView(/*onlyIfOpen=*/true);

    // The invalid key stands for no unit, so the interaction button starts without a target.
    ShowTargetAction(UnitKEY::s_InvalidUnitKey);
    ShowMapTitle(*UIAdmin::SetVisible<MainPanel>(true));
    CharInfoProxy::Instance()->RefreshMainHead();
    SkillProxy::Instance()->RefreshLeadSkillBuffs();
    UIAdmin::SetVisible<TopPanel>(true);
}

void MainProxy::RefreshQuickView(bool onlyIfOpen) const {
    QuickViewPanel* side = UIAdmin::FetchPanel<QuickViewPanel>();
    if (onlyIfOpen && !side->IsOpen()) return;
    side->SelectPage(m_QuickViewPage);
    // Any page other than PAGE_MISSION shows the team.
    if (m_QuickViewPage == QuickViewPanel::PAGE_MISSION) {
        side->SetContentRoot(QuickMissionFence::Instance());
        MissionProxy::Instance()->RefreshQuickMissionList();
    } else {
        side->SetContentRoot(QuickTeamFence::Instance());
        TeamProxy::Instance()->RefreshTeamQuickFence();
    }
}

void MainProxy::UI_QuickView_Page(const VekMVC::Notification& click) {
    // The page is remembered even while the panel is slid away, and RefreshQuickView picks it up
    // at the next opening.
    m_QuickViewPage = Vek::PtrToInt(click.getBody());
    RefreshQuickView(/*onlyIfOpen=*/true);
}

void MainProxy::UI_QuickView_Arrow() {
    QuickViewPanel* side = UIAdmin::FindPanel<QuickViewPanel>();
    if (!side) return;
    const bool opens = !side->IsOpen();
    // The content is filled in before the slide, so the panel does not come in with old data.
    // IsOpen is still false at this point, so passing true would skip the refresh.
    if (opens) RefreshQuickView(/*onlyIfOpen=*/false);
    // The open position is the origin, and the closed one lies 160 to the left of it.
    side->MovePanel(Actions::MoveTo(kSlideSeconds, opens ? Point{} : kSidePanelAway));
}

bool MainProxy::IsShowMainBtn() {
    const ShortcutPanel* bar = UIAdmin::FindPanel<ShortcutPanel>();
    return bar && bar->IsMainButtonVisible();
}

void MainProxy::Lead_TouchTileMap() {
    // This check also guarantees that the panel exists, which is why the FindPanel result below is
    // used without a test.
    if (!IsShowMainBtn()) return;
    UIAdmin::FindPanel<ShortcutPanel>()->MovePanel(Actions::MoveTo(kSlideSeconds, {}));
    GuideLogic::Instance()->Event_ShowShortCutMainBtn();
}

// Only tells the guide whether the row of menu buttons is visible; it moves nothing itself.
void MainProxy::UI_Shortcut_ClickArrow() {
    if (IsShowMainBtn()) {
        GuideLogic::Instance()->Event_ShowShortCutMainBtn();
    } else {
        GuideLogic::Instance()->Event_HideShortCutMainBtn();
    }
}

void MainProxy::UI_Dummy_Click_Mask() {
    UIAdmin::SetVisible<DummyPanel>(false);
}

void OpenFromPanel(const std::string& name) {
    // The character window returns on the page it was left on, since resetPage is false.
    if (name == "CharInfo") CharInfoProxy::Instance()->Active_CharInfoPanel(/*resetPage=*/false);
    // The bag is reached through the notification for its shortcut button, so it opens by the same
    // path as a click.
    if (name == "bag") Notify(ShortcutPanel::UI_SHORTCUT_CLICK_BAG);
}
