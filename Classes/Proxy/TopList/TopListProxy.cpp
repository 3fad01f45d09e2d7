/*
 * Picks a ranking by tab, asks the server for it when no rows are stored, and draws it on one page
 * that the rankings share. A click on the HUD or on a tab leads to SetTopListPage, which either
 * redraws from the stored rows or sends a request. The answer is stored by its own type, and
 * RefreshTopList then draws whatever m_CurrentType names at that moment, so a late answer for
 * another tab is kept without being shown. On the way to the page, characters and guilds are both
 * turned into the same five texts.
 */
#include "Proxy/TopList/TopListProxy.h"

#include <string>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/TopList/TopListText.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/TopList/TopListLevelFence.h"
#include "UI/TopList/TopListPanel.h"
#include "Vek/Format.h"

namespace {

constexpr Rgb3 kOwnRow{255, 128, 0};

using Titles = std::array<TopListText, TopListLevelFence::kColumns>;

/// The texts of one shown row, or none when a table lacks its race or country.
struct Columns {
    // In the order of the titles given to FillList. `second` is the race's name for a character
    // and the master's name for a guild.
    std::string place, name, second, country, value;
};

// The getter comes as a member pointer, so one loop serves all the row types. Rows are copied and
// so outlive the response. An entry without the wanted part gives a row of default values, as
// protobuf getters do for an unset message.
template <class Row>
std::vector<Row> Stored(const pb::ResponseGetTopList& response, const Row& (pb::TopListInfo::*member)() const) {
    std::vector<Row> rows;
    rows.reserve(response.top_list_size());
    for (const pb::TopListInfo& entry : response.top_list()) rows.push_back((entry.*member)());
    return rows;
}

// Null means an unknown country. Callers must test for it before the pointer goes into a
// std::string, which cannot be built from null.
const char* CountryName(int country) {
    const Store::CountryInfo* row = CountryReader::Find(country);
    return row ? row->name.c_str() : nullptr;
}

/// A character's row, or false when its race or country is not in the tables.
template <class Row>
bool CharacterColumns(const Row& row, int value, Columns& columns) {
    // Both lookups come before `columns` is written, so a refused row leaves it untouched.
    const Store::RaceCommonInfo* race = RaceCommonReader::Find(row.charrace());
    const char* country = CountryName(row.country());
    if (!race || !country) return false;
    columns = {UtilityHelper::format("%d", row.order()), row.charname(), race->name, country,
               UtilityHelper::format("%d", value)};
    return true;
}

bool GuildColumns(const pb::TopGuildGardeInfo& row, Columns& columns) {
    const char* country = CountryName(row.country());
    if (!country) return false;
    columns = {UtilityHelper::format("%d", row.order()), row.guildname(), row.master(), country,
               UtilityHelper::format("%d", row.guildgrade())};
    return true;
}

/// Fills the page with the rows that can be shown, and cuts the list to them.
template <class Row, class ToColumns>
void FillList(const std::vector<Row>& rows, const Titles& titles, int myOrder, ToColumns toColumns) {
    TopListLevelFence* fence = TopListLevelFence::Instance();
    // Sized for all the rows at first, because how many can be shown is known only after the loop.
    fence->ResetList(static_cast<int>(rows.size()));
    for (int i = 0; i < TopListLevelFence::kColumns; ++i) fence->SetTitle(i, TextById(titles[i]));
    int shown = 0;
    for (const Row& row : rows) {
        Columns columns;
        // A skipped row uses up no slot. If places 1, 2 and 3 arrive and the second has an unknown
        // country, slots 0 and 1 show places 1 and 3, and the list is cut to 2.
        if (!toColumns(row, columns)) continue;
        const Rgb3 color = row.order() == myOrder ? kOwnRow : Engine::kWhite;
        fence->SetListItem(shown, columns.place, columns.name, columns.second, columns.country, columns.value, color,
                           shown + 1);
        ++shown;
    }
    fence->ResetList(shown);
}

}  // namespace

TopListProxy::TopListProxy() : Proxy("TopListProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void TopListProxy::RegisterProtocol() {
    // The request and its answer share one operation code, so the same pair is registered for
    // sending and bound for receiving.
    RegisterRequest<pb::RequestGetTopList>(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST);
    BindHandler(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, &TopListProxy::handleResponseGetTopList);
}

void TopListProxy::RegisterUIEvent() {
    Observe(MainPanel::UI_MAIN_CLICK_TOPLIST, &TopListProxy::UI_Main_TopList);
    Observe(TopListPanel::UI_TOPLIST_EXIT, &TopListProxy::UI_TopList_Exit);
    Observe(TopListPanel::UI_TOPLIST_PAGE, &TopListProxy::UI_TopListLevel_Page);
}

void TopListProxy::onLogout() {
    ClearRows();
}

void TopListProxy::ClearRows() {
    m_LevelRows.clear();
    m_GradeRows.clear();
    m_MoneyRows.clear();
    m_GuildRows.clear();
}

void TopListProxy::Req_GetTopList(pb::TopListType type) {
    pb::RequestGetTopList request;
    request.set_top_type(type);
    SendCmd(request);
}

void TopListProxy::Active_TopListPanel() {
    TopListPanel* panel = UIAdmin::SetVisible<TopListPanel>(true);
    // A panel made anew lights its first tab, whatever list it is about to show.
    panel->SelectPage(m_CurrentType);
    SetTopListPage(m_CurrentType);
    // Matters when SetTopListPage has only sent a request: a shown page then gets its titles and
    // an empty list while the answer is under way.
    RefreshTopList();
}

void TopListProxy::UI_TopList_Exit() {
    UIAdmin::SetVisible<TopListPanel>(false);
    ClearRows();
}

void TopListProxy::UI_TopListLevel_Page(const VekMVC::Notification& note) {
    // The tab's number is carried in the body pointer itself. A negative one becomes a huge
    // unsigned value, such as 4294967295 for -1, and fails the range check in SetTopListPage.
    SetTopListPage(static_cast<unsigned>(Vek::PtrToInt(note.getBody())));
}

// A list that arrived empty counts as missing, so it is asked for again at the next visit to its
// tab.
bool TopListProxy::HasRows(pb::TopListType type) const {
    switch (type) {
        case pb::TOP_LEVEL: return !m_LevelRows.empty();
        case pb::TOP_MONEY: return !m_MoneyRows.empty();
        case pb::TOP_GRADE: return !m_GradeRows.empty();
        default: return !m_GuildRows.empty();
    }
}

void TopListProxy::SetTopListPage(unsigned type) {
    // This also keeps m_CurrentType a valid index into m_MyOrders.
    if (type >= pb::TOP_Count) return;
    UIAdmin::FetchPanel<TopListPanel>()->SetContentRoot(TopListLevelFence::Instance());
    m_CurrentType = static_cast<pb::TopListType>(type);
    if (HasRows(m_CurrentType)) return RefreshTopList();
    Req_GetTopList(m_CurrentType);
}

void TopListProxy::handleResponseGetTopList(const pb::ResponseGetTopList& response) {
    switch (response.top_type()) {
        case pb::TOP_LEVEL: m_LevelRows = Stored(response, &pb::TopListInfo::level_info); break;
        case pb::TOP_MONEY: m_MoneyRows = Stored(response, &pb::TopListInfo::money_info); break;
        case pb::TOP_GRADE: m_GradeRows = Stored(response, &pb::TopListInfo::grade_info); break;
        case pb::TOP_GUILD_GRADE: m_GuildRows = Stored(response, &pb::TopListInfo::guildgarde_info); break;
        // An unknown type stores nothing and must not reach the write to m_MyOrders below, whose
        // index is in range for the cases above.
        default: return RefreshTopList();
    }
    m_MyOrders[response.top_type()] = response.my_order();
    RefreshTopList();
}

void TopListProxy::RefreshTopList() {
    TopListLevelFence* fence = TopListLevelFence::Shown();
    // With no page shown the rows simply stay stored until one is.
    if (!fence) return;
    switch (m_CurrentType) {
        case pb::TOP_LEVEL: RefreshTopList_Level(); break;
        case pb::TOP_MONEY: RefreshTopList_Money(); break;
        case pb::TOP_GRADE: RefreshTopList_Grade(); break;
        default: RefreshTopList_Guild(); break;
    }
    const int myOrder = m_MyOrders[m_CurrentType];
    fence->SetMyOrder(myOrder != 0 ? UtilityHelper::format(TextById(TopListText::OwnPlace), myOrder)
                                   : UtilityHelper::format(TextById(TopListText::NotRanked)));
}

void TopListProxy::RefreshTopList_Level() {
    using enum TopListText;
    // The three character lists differ in their rows, the last title and the getter that the
    // lambda picks for the value column.
    FillList(
        m_LevelRows, {Place, Name, Class, Country, Level}, m_MyOrders[pb::TOP_LEVEL],
        [](const pb::TopLevelInfo& row, Columns& columns) { return CharacterColumns(row, row.charlevel(), columns); });
}

void TopListProxy::RefreshTopList_Money() {
    using enum TopListText;
    FillList(
        m_MoneyRows, {Place, Name, Class, Country, Money}, m_MyOrders[pb::TOP_MONEY],
        [](const pb::TopMoneyInfo& row, Columns& columns) { return CharacterColumns(row, row.charmoney(), columns); });
}

void TopListProxy::RefreshTopList_Grade() {
    using enum TopListText;
    FillList(
        m_GradeRows, {Place, Name, Class, Country, Power}, m_MyOrders[pb::TOP_GRADE],
        [](const pb::TopGradeInfo& row, Columns& columns) { return CharacterColumns(row, row.chargrade(), columns); });
}

void TopListProxy::RefreshTopList_Guild() {
    using enum TopListText;
    FillList(m_GuildRows, {Place, Guild, Master, Country, Power}, m_MyOrders[pb::TOP_GUILD_GRADE], GuildColumns);
}
