/*
 * Describes the selected event beside the list, sets its button, and carries out what the button
 * asks for. m_SelectActivity links the steps: a click stores it, RefreshActivityContent draws its
 * row, and the button acts on it. An award's answer updates the stored count first and then
 * redraws the list, the description and the marks from it.
 */
#include <algorithm>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Activity/ActivityProxy.h"
#include "Proxy/Activity/ActivitySchedule.h"
#include "Proxy/Activity/ActivityText.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/MissionTables.h"
#include "UI/Activity/ActivityListFence.h"
#include "Vek/Format.h"

namespace {

// Values of a row's `kind`. One that is neither of these is joined, and is sent along as the type
// of the request.
constexpr int kTakesAward = 1;
constexpr int kNoButton = 3;

constexpr Rgb3 kHeadingColour{242, 157, 17};
constexpr Rgb3 kBodyColour{255, 255, 255};
constexpr Point kTopLeft{0, 1};
constexpr int kHeadingSize = 22;
constexpr int kBodySize = 20;

void AddSection(ActivityListFence& fence, ActivityText heading, const std::string& text) {
    fence.AddText(TextOrEmpty(heading), true, kHeadingColour, kTopLeft, ActivityListFence::kCursor, kHeadingSize);
    fence.AddMultiLineText(text, true, kBodyColour, kTopLeft, ActivityListFence::kCursor, kBodySize);
}

}  // namespace

void ActivityProxy::RefreshActivityContent() {
    const Store::ActivityInfo* row = ActivityReader::Find(m_SelectActivity);
    // With no row selected the fence keeps what it shows; emptying it for a tab without events is
    // done in RefreshActivity.
    if (!row) return;
    ActivityListFence* fence = ActivityListFence::Instance();
    fence->BeginContent();
    if (!row->desc.empty()) AddSection(*fence, ActivityText::About, row->desc);
    fence->NewLine();
    // One heading serves both the items and the text, so either of them is enough to show it.
    if (!row->awardText.empty() || !row->awards.empty()) {
        fence->AddText(TextOrEmpty(ActivityText::Awards), true, kHeadingColour, kTopLeft, ActivityListFence::kCursor,
                       kHeadingSize);
    }
    for (const auto& award : row->awards) {
        const Store::ItemInfo* item = ItemReader::Find(award.itemId);
        if (!item) continue;
        stItemWidgetInfo slot = GeneratorCommonItemWidgetInfo(item);
        slot.text1 = UtilityHelper::format("%d", award.count);
        fence->AddItem(slot, true, ActivityListFence::kCursor);
    }
    if (!row->awardText.empty()) {
        fence->AddMultiLineText(row->awardText, true, kBodyColour, kTopLeft, ActivityListFence::kCursor, kBodySize);
    }
    fence->NewLine();
    if (!row->extraText.empty()) AddSection(*fence, ActivityText::Notes, row->extraText);
    fence->EndContent();

    if (!GetActivityTime(row->id)) return;
    // The button is off for a kind that has none and for an event whose daily count is used up.
    // With a limit of 3, the third time turns it off; a limit of 0 never does.
    if (row->kind == kNoButton || (row->timesPerDay != 0 && TimesDone(row->id) >= row->timesPerDay)) {
        fence->SetFunciontBtnEnable(false);
        return;
    }
    fence->SetFunciontBtnEnable(true);
    fence->SetFunciontBtnTitle(TextOrEmpty(row->kind == kTakesAward ? ActivityText::Take : ActivityText::Join));
}

void ActivityProxy::Req_TakeActivityAward(int id) {
    pb::RequestTakeActivityAward request;
    request.set_id(id);
    SendCmd(request);
}

void ActivityProxy::Req_JoinActivity(int type, int id) {
    pb::RequestJoinActivity request;
    request.set_type(type);
    request.set_id(id);
    SendCmd(request);
}

void ActivityProxy::handleResponseTakeActivityAward(const pb::ResponseTakeActivityAward& answer) {
    const pb::ActivityData& data = answer.activity_data();
    const auto stored =
        std::find_if(m_Activitys.begin(), m_Activitys.end(), [&](auto& record) { return record.id() == data.id(); });
    if (stored != m_Activitys.end()) {
        *stored = data;
    } else {
        // The first award of an event may come before any record of it is held, so the record is
        // added.
        m_Activitys.push_back(data);
    }
    const Store::ActivityInfo* selected = ActivityReader::Find(m_SelectActivity);
    // An event that has just been finished gives up its selection, so that RefreshActivity moves
    // on to the first one listed. At 2 of 3 it stays selected.
    if (selected && selected->timesPerDay != 0 && data.num() >= selected->timesPerDay) m_SelectActivity = 0;
    // This has to run before the content is refreshed, as it may choose the event to describe.
    RefreshActivity();
    RefreshActivityContent();
    RefreshActivityPage();
}

void ActivityProxy::UI_ActivityListFence_ClickActivity(const VekMVC::Notification& note) {
    m_SelectActivity = Vek::PtrToInt(note.getBody());
    RefreshActivityContent();
}

void ActivityProxy::UI_ActivityListFence_Go() {
    const Store::ActivityInfo* row = ActivityReader::Find(m_SelectActivity);
    if (!row) return;
    const pb::ActivityTimeInfo* time = GetActivityTime(row->id);
    if (!time) return;
    // Asked again at the press, because the button was set when the event was drawn and its hours
    // may have ended since.
    if (!ActivitySchedule::IsOpenNow(*time, static_cast<uint32_t>(MainProxy::Instance()->GetServerTime()))) {
        Say(ActivityText::NotOpen);
        return;
    }
    if (row->kind == kTakesAward) {
        Req_TakeActivityAward(m_SelectActivity);
    } else {
        Req_JoinActivity(row->kind, m_SelectActivity);
    }
}

void ActivityProxy::UI_ActivityListFence_ClickAward(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}
