/*
 * Runs the character creation screen. Race portraits and camp flags carry their index as a tag,
 * which a click sends out; the panel doesn't move the markers itself but waits for a highlight
 * call. The typed name stays in the input field until the player confirms, and names, pictures and
 * descriptions are filled in from outside.
 */
#include "UI/Login/CreateRolePanel.h"

#include "UI/Core/PanelKit.h"

namespace {

struct RaceWidget {
    const char* name;
    const char* icon;
};

// The position in this table is the race number that clicks send and `HighlightRace` takes, so
// reordering it changes which race a portrait selects. It needs an entry for each element of
// `m_Races`.
constexpr RaceWidget kRaces[] = {{"warrior_b", "warrior_icon_b"}, {"warrior_g", "warrior_icon_g"},
                                 {"wizard_b", "wizard_icon_b"},   {"wizard_g", "wizard_icon_g"},
                                 {"archer_b", "archer_icon_b"},   {"archer_g", "archer_icon_g"}};
constexpr const char* kCamps[] = {"neutral", "alliance", "horde", "null"};
constexpr float kRaceMarkerScale = 1.15f;
constexpr float kCampMarkerScale = 1.25f;
/// As many characters as the fields where others type a name in to whisper or send a gift.
constexpr size_t kLongestName = 20;

// Sizes the marker from the choice's drawn width scale: a choice 100 wide at scale 0.5 with factor
// 1.15 gives 57.5. The position is copied as it is, so both must share a parent.
void Surround(Widget* marker, const Widget* choice, float scale) {
    marker->SetContentSize(choice->ContentSize() * (choice->ScaleX() * scale));
    marker->SetPosition(choice->Position());
}

}  // namespace

void CreateRolePanel::init() {
    InitRaces();
    InitCamps();
    m_Input = Find<TextField>("nameblock/inputname");
    m_Input->SetMaxLength(kLongestName);
    NotifyOnClick(Find("nameblock/randomname"), UI_CREATEROLE_RANDOMNAME, Feedback::ScaleAndSound);
    NotifyOnClick(Find("exit"), UI_EXIT_CREATE_PANEL);
    // The name is read at the click, so it includes the last edit or a random name set meanwhile.
    Find("go")->OnClick([this] { Notify(UI_CREATE_ROLE, nullptr, m_Input->GetText()); });
}

void CreateRolePanel::InitRaces() {
    Widget* block = Find("raceimgblock");
    m_RaceMarker = block->Child<ImageView>("marker");
    for (int race = 0; race < std::ssize(m_Races); ++race) {
        m_Races[race] = block->Child<ImageView>(kRaces[race].name);
        m_Races[race]->SetImage(UtilityHelper::format("UI/race_head/%s.png", kRaces[race].icon));
        m_Races[race]->SetTag(race);
        NotifyTagOnClick(m_Races[race], UI_SELECT_PROFESSION);
    }
}

void CreateRolePanel::InitCamps() {
    Widget* block = Find("countryblock");
    m_CampMarker = block->Child<ImageView>("marker");
    for (int camp = 0; camp < std::ssize(m_Camps); ++camp) {
        m_Camps[camp] = dynamic_cast<ImageView*>(block->FindChild(kCamps[camp]));
        // The slot stays null, and highlighting that camp or setting its picture then does
        // nothing. Later camps keep their own index.
        if (!m_Camps[camp]) continue;
        m_Camps[camp]->SetTag(camp);
        NotifyTagOnClick(m_Camps[camp], UI_SELECT_CAMP);
    }
}

ImageView* CreateRolePanel::GetCamp(int camp) const {
    return camp >= 0 && camp < std::ssize(m_Camps) ? m_Camps[camp] : nullptr;
}

void CreateRolePanel::SetName(StringArg name) {
    m_Input->SetText(name);
}

void CreateRolePanel::SetPaint(StringArg image) {
    Find<ImageView>("paint")->SetImage(image);
}

void CreateRolePanel::SetRaceDesc(StringArg name, StringArg description) {
    Find<Text>("racedescblock/racename")->SetText(name);
    Find<Text>("racedescblock/racedesc")->SetText(description);
}

void CreateRolePanel::SetCountryDesc(StringArg name, StringArg description) {
    Find<Text>("countryblock/countryname")->SetText(name);
    Find<Text>("countryblock/countrydesc")->SetText(description);
}

void CreateRolePanel::HighlightRace(int race) {
    if (race >= 0 && race < std::ssize(m_Races)) Surround(m_RaceMarker, m_Races[race], kRaceMarkerScale);
}

void CreateRolePanel::HighlightCountry(int camp) {
    if (const Widget* flag = GetCamp(camp)) Surround(m_CampMarker, flag, kCampMarkerScale);
}

void CreateRolePanel::SetCountryPic(int camp, StringArg image) {
    if (ImageView* flag = GetCamp(camp)) flag->SetImage(image);
}
