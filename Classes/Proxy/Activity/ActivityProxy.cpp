/*
 * Shows the timed events of one tab, grouped by how they stand at the server's time, and marks the
 * tabs that have something to do. The server's answer fills m_Activitys with the player's counts
 * and m_TimeInfos with the schedules, and a table row without a schedule is not listed.
 * RefreshActivity sorts the rows of m_CurrentPage into groups and fills the list, while
 * RefreshActivityPage looks at the rows of all tabs. Setting m_SelectActivity to 0 before
 * RefreshActivity makes it select and describe the first row listed, which is how opening,
 * changing tabs and a new list start afresh.
 */
#include "Proxy/Activity/ActivityProxy.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Activity/ActivitySchedule.h"
#include "Proxy/Activity/ActivityText.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Store/MissionTables.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Activity/ActivityListFence.h"
#include "UI/Activity/ActivityPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "Vek/Format.h"

namespace {

using ActivitySchedule::Kind;

// The remaining time shown beside an event. Without a countdown it stays as built: no text, in
// white.
struct stHint {
    std::string text;
    Rgb3 color{255, 255, 255};
};

constexpr Rgb3 kEndsColour{255, 128, 128};
constexpr Rgb3 kOpensColour{128, 255, 128};

// The order is the order on screen, since RefreshActivity joins the groups from first to last. The
// values also index its array, so GROUP_COUNT has to stay at the end.
enum Group { GROUP_OPEN, GROUP_SOON, GROUP_CLOSED, GROUP_FINISHED, GROUP_COUNT };

// Picks the group of one event and writes `hint` only for an hourly one that is open or opens
// later today. With hours from 19 to 21, 18:15 gives GROUP_SOON with 2700 seconds to go, 19:30
// gives GROUP_OPEN with 5400 seconds left, and 21:30 gives GROUP_CLOSED.
Group GroupOf(const Store::ActivityInfo& row, int done, const pb::ActivityTimeInfo& time, uint32_t now, stHint& hint) {
    // Tested before the schedule, so an event whose daily count is used up goes to the last group
    // even while it is open. A timesPerDay of 0 sets no limit and never counts as finished.
    if (row.timesPerDay != 0 && done >= row.timesPerDay) return GROUP_FINISHED;
    switch (ActivitySchedule::KindOf(time)) {
        case Kind::AlwaysOpen: return GROUP_OPEN;
        case Kind::Dated: return ActivitySchedule::InDateRange(time, now) ? GROUP_OPEN : GROUP_CLOSED;
        case Kind::Weekly: return GROUP_CLOSED;
        case Kind::Hourly: break;
    }
    const auto local = ActivitySchedule::LocalTimeOf(now);
    // The test of `local` has to come first, as there is no weekday to read when the time could
    // not be placed.
    if (!local || !ActivitySchedule::MatchesWeekday(time.opened_weeks(), local->weekday)) return GROUP_CLOSED;
    if (ActivitySchedule::InHours(time, local->hour)) {
        const unsigned left = ActivitySchedule::SecondsBetween(local->hour, time.end_time());
        hint = {UtilityHelper::format(TextById(ActivityText::EndsIn), UtilityHelper::stringTime(left)), kEndsColour};
        return GROUP_OPEN;
    }
    // The weekday already matches and the hours are not running, so what remains is to tell a
    // later opening today from hours that are over.
    if (local->hour < time.begin_time()) {
        const unsigned left = ActivitySchedule::SecondsBetween(local->hour, time.begin_time());
        hint = {UtilityHelper::format(TextById(ActivityText::OpensIn), UtilityHelper::stringTime(left)), kOpensColour};
        return GROUP_SOON;
    }
    return GROUP_CLOSED;
}

// Turns an hour with a fraction into a clock time: 19.5 becomes 19:30. The small addition makes up
// for fractions that fall just short in binary. 8.2 leaves a little less than 12 minutes, which
// the cast would cut to 11; with it the result is 08:12.
std::string ClockOf(double hours) {
    const double shifted = ActivitySchedule::HourOfDay(hours) + 0.0001;
    const int whole = static_cast<int>(shifted);
    return UtilityHelper::format("%02d:%02d", whole, static_cast<int>((shifted - whole) * 60));
}

std::string OpeningOf(const Store::ActivityInfo& row, const pb::ActivityTimeInfo& time) {
    switch (ActivitySchedule::KindOf(time)) {
        case Kind::AlwaysOpen: return TextOrEmpty(ActivityText::AllDay);
        case Kind::Dated:
            // InDateRange compares these two fields with the server's time in seconds, so they are
            // moments and not numbers of days, and can be formatted as times.
            return UtilityHelper::format("%s-%s",
                                         UtilityHelper::formatTime(UtilityHelper::TIME_MONTH_DAY, time.begin_day()),
                                         UtilityHelper::formatTime(UtilityHelper::TIME_MONTH_DAY, time.end_day()));
        case Kind::Hourly: {
            const std::string hours = ClockOf(time.begin_time()) + "-" + ClockOf(time.end_time());
            if (time.opened_weeks().empty()) return hours;
            return UtilityHelper::format("%s %s", UtilityHelper::convertToWeekend(time.opened_weeks()), hours);
        }
        case Kind::Weekly:
            // An event can be Weekly without any days: KindOf also ends there when end_day is the
            // one field set.
            if (time.opened_weeks().empty()) return TextOrEmpty(ActivityText::EveryWeek);
            return UtilityHelper::format("%s %s", UtilityHelper::convertToWeekend(row.weekdays),
                                         TextOrEmpty(ActivityText::EveryWeek));
    }
    return {};
}

}  // namespace

ActivityProxy::ActivityProxy() : Proxy("ActivityProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void ActivityProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestGetActivityList>(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_GET_LIST);
    BindHandler(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_GET_LIST, &ActivityProxy::handleResponseGetActivityList);
    RegisterRequest<pb::RequestTakeActivityAward>(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_TAKE_AWARD);
    BindHandler(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_TAKE_AWARD, &ActivityProxy::handleResponseTakeActivityAward);
    RegisterRequest<pb::RequestJoinActivity>(pb::MSG_ACTIVITY, pb::OP_ACTIVITY_JOINT);
}

void ActivityProxy::RegisterUIEvent() {
    Observe(MainPanel::UI_MAIN_CLICK_ACTIVITY, &ActivityProxy::UI_Main_Activity);
    Observe(ActivityPanel::UI_ACTIVITY_EXIT, &ActivityProxy::UI_Activity_Exit);
    Observe(ActivityPanel::UI_ACTIVITY_PAGE, &ActivityProxy::UI_Activity_Page);
    Observe(ActivityListFence::UI_ACTIVITY_CLICK_AWARD, &ActivityProxy::UI_ActivityListFence_ClickAward);
    Observe(ActivityListFence::UI_ACTIVITY_GO, &ActivityProxy::UI_ActivityListFence_Go);
    Observe(ActivityListFence::UI_ACTIVITY_CLICK_ACTIVITY, &ActivityProxy::UI_ActivityListFence_ClickActivity);
}

const pb::ActivityData* ActivityProxy::GetActivityData(int id) const {
    const auto found =
        std::find_if(m_Activitys.begin(), m_Activitys.end(), [id](auto& data) { return data.id() == id; });
    return found != m_Activitys.end() ? &*found : nullptr;
}

const pb::ActivityTimeInfo* ActivityProxy::GetActivityTime(int id) const {
    const auto found =
        std::find_if(m_TimeInfos.begin(), m_TimeInfos.end(), [id](auto& time) { return time.id() == id; });
    return found != m_TimeInfos.end() ? &*found : nullptr;
}

// An event without a record has not been done yet, so it counts 0.
int ActivityProxy::TimesDone(int id) const {
    const pb::ActivityData* data = GetActivityData(id);
    return data ? data->num() : 0;
}

void ActivityProxy::Req_GetActivityList() {
    SendCmd(pb::RequestGetActivityList());
}

void ActivityProxy::handleResponseGetActivityList(const pb::ResponseGetActivityList& answer) {
    m_Activitys.assign(answer.activitys().begin(), answer.activitys().end());
    m_TimeInfos.assign(answer.timeinfos().begin(), answer.timeinfos().end());
    // The old selection may not be in the new list. With 0, RefreshActivity selects the first row
    // again.
    m_SelectActivity = 0;
    RefreshActivity();
    RefreshActivityPage();
}

void ActivityProxy::RefreshActivity() {
    ActivityListFence* fence = ActivityListFence::Shown();
    if (!fence) return;
    const auto now = static_cast<uint32_t>(MainProxy::Instance()->GetServerTime());
    std::array<std::vector<const Store::ActivityInfo*>, GROUP_COUNT> groups;
    // Keyed by the address of the table row, which stays the same from the grouping to the drawing
    // below.
    std::map<const Store::ActivityInfo*, stHint> hints;
    for (const Store::ActivityInfo& row : ActivityReader::All()) {
        const pb::ActivityTimeInfo* time = GetActivityTime(row.id);
        if (!time || row.page != m_CurrentPage) continue;
        // hints[&row] creates an empty hint that GroupOf may fill. A reference into a std::map
        // stays valid while later rows add their own.
        groups[GroupOf(row, TimesDone(row.id), *time, now, hints[&row])].push_back(&row);
    }

    std::vector<const Store::ActivityInfo*> listed;
    for (const auto& group : groups) listed.insert(listed.end(), group.begin(), group.end());
    fence->ResetActivitys(std::ssize(listed));
    for (int index = 0; const Store::ActivityInfo* row : listed) {
        const int done = TimesDone(row->id);
        const std::string times = row->timesPerDay < 1 ? TextOrEmpty(ActivityText::None)
                                                       : UtilityHelper::format("%d/%d %s", done, row->timesPerDay,
                                                                               TextById(ActivityText::Today));
        const std::string level =
            row->levelReq < 1 ? TextOrEmpty(ActivityText::None) : UtilityHelper::format("%d", row->levelReq);
        const stHint& hint = hints[row];
        // GetActivityTime cannot return null here, because rows without a schedule were left out
        // above and m_TimeInfos has not changed since.
        fence->SetActivity(index++, row->name, level, OpeningOf(*row, *GetActivityTime(row->id)), times,
                           hint.text.c_str(), hint.color, row->id);
    }

    if (listed.empty()) {
        // Nothing of another tab's stays described, nor can its button be pressed.
        fence->BeginContent();
        fence->EndContent();
        fence->SetFunciontBtnEnable(false);
    } else if (m_SelectActivity == 0) {
        // Set before the content is refreshed, since RefreshActivityContent describes the event
        // that this member names. A selection other than 0 is left alone.
        m_SelectActivity = listed.front()->id;
        fence->SelectActivity(0);
        RefreshActivityContent();
    }
}

void ActivityProxy::RefreshActivityPage() const {
    const auto now = static_cast<uint32_t>(MainProxy::Instance()->GetServerTime());
    const auto local = ActivitySchedule::LocalTimeOf(now);
    const int lead = CharInfoProxy::Instance()->charBase.level();
    std::array<bool, ActivityPanel::PAGE_COUNT> flags{};
    for (const Store::ActivityInfo& row : ActivityReader::All()) {
        const pb::ActivityTimeInfo* time = GetActivityTime(row.id);
        // Events above the player's level put no mark on their tab. The page is checked because it
        // indexes `flags`.
        if (!time || row.levelReq > lead || row.page < 0 || row.page >= ActivityPanel::PAGE_COUNT) continue;
        const Kind kind = ActivitySchedule::KindOf(*time);
        if (kind == Kind::AlwaysOpen) {
            // An event that is always open counts only while a daily limit leaves something to do:
            // 3 of 5 marks the tab, 5 of 5 does not, and neither does a limit of 0. The |= keeps a
            // mark that an earlier row of the tab has set.
            flags[row.page] |= row.timesPerDay != 0 && TimesDone(row.id) < row.timesPerDay;
        } else if (time->begin_time() != 0 || time->end_time() != 0) {
            flags[row.page] |= local && ActivitySchedule::MatchesWeekday(time->opened_weeks(), local->weekday) &&
                               ActivitySchedule::InHours(*time, local->hour);
        }
    }
    ActivityPanel* panel = UIAdmin::FetchPanel<ActivityPanel>();
    for (int page = 0; page < ActivityPanel::PAGE_COUNT; ++page) {
        panel->SetCautionActivityPage(static_cast<ActivityPanel::ActivityPage>(page), flags[page]);
    }
}

void ActivityProxy::UI_Main_Activity() {
    ActivityPanel* panel = UIAdmin::SetVisible<ActivityPanel>(true);
    if (!panel->GetContentRoot()) panel->SetContentRoot(ActivityListFence::Instance());
    // The tab that is lit is the one listed, also when the panel is new after a logout.
    panel->SelectPage(m_CurrentPage);
    // The request goes out at each opening, and its answer fills the list and the marks with
    // current counts.
    m_SelectActivity = 0;
    Req_GetActivityList();
}

void ActivityProxy::UI_Activity_Exit() {
    UIAdmin::SetVisible<ActivityPanel>(false);
}

void ActivityProxy::UI_Activity_Page(const VekMVC::Notification& note) {
    m_CurrentPage = Vek::PtrToInt(note.getBody());
    if (m_CurrentPage >= 0 && m_CurrentPage < ActivityPanel::PAGE_COUNT) {
        UIAdmin::FetchPanel<ActivityPanel>()->SetContentRoot(ActivityListFence::Instance());
    }
    // Without this the event of the tab just left would stay selected, and RefreshActivity would
    // not describe the first one of the new tab.
    m_SelectActivity = 0;
    RefreshActivity();
}
