/*
 * Shows a list of activities and a scrolling description that the caller builds piece by piece.
 * `BeginContent` empties the description, the `Add` methods place pieces at a shared cursor and
 * move it on, and `EndContent` sizes the scroll area. In between, y runs down from the top of the
 * view and may fall below 0, which `EndContent` makes up for by moving everything up.
 */
#include "UI/Activity/ActivityListFence.h"

#include "UI/Core/PanelKit.h"
#include "UI/Widgets/AddWidget.h"

namespace {

constexpr float kTopMargin = 5;
constexpr float kLineGap = 8;
constexpr float kAwardIndent = 30;
constexpr float kSlotSize = 56;
constexpr float kScrollSeconds = 10;

}  // namespace

void ActivityListFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("activitys"), {}, [this](Widget* row) { return BindRow(row); });
    m_Content = Find<ScrollView>("content");
    // Taken before any content is added, because `EndContent` changes the inner size while the
    // layout needs the original one.
    m_ViewSize = m_Content->InnerSize();
    m_Function = Find<Button>("fun");
    NotifyTagOnClick(m_Function, UI_ACTIVITY_GO);
    SetFunciontBtnEnable(false);
}

ActivityListFence::Activity ActivityListFence::BindRow(Widget* row) {
    // The tag is read at the click, so a row reports the activity that `SetActivity` last gave it.
    row->OnClick([this, row] { OnClickActivity(*row); });
    return {row,
            row->Child<Text>("name"),
            row->Child<Text>("level"),
            row->Child<Text>("open"),
            row->Child<Text>("times"),
            row->Child<Text>("hint")};
}

void ActivityListFence::ResetActivitys(int count) {
    m_Rows.create(count);
    Find("empty")->SetVisible(count == 0);
}

void ActivityListFence::SetActivity(int index, StringArg name, StringArg level, StringArg open, StringArg times,
                                    const char* hint, Rgb3 hintColour, int activityId) {
    Activity* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(activityId);
    row->name->SetText(name);
    row->level->SetText(level);
    row->open->SetText(open);
    row->times->SetText(times);
    UIUtility::SetText(row->hint, hint ? hint : "", hintColour);
    row->hint->SetVisible(hint && *hint);
}

void ActivityListFence::OnClickActivity(const Widget& row) {
    m_Rows.Highlight(row.Tag());
    Notify(UI_ACTIVITY_CLICK_ACTIVITY, Vek::IntToPtr(row.Tag()));
}

void ActivityListFence::SelectActivity(int index) {
    // `Highlight` goes by tag, so `SetActivity` must have filled the row first. Unlike a click,
    // this sends no event.
    if (const Activity* row = m_Rows.At(index)) m_Rows.Highlight(row->root->Tag());
}

void ActivityListFence::SetFunciontBtnEnable(bool enabled) {
    m_Function->SetEnabled(enabled);
}

void ActivityListFence::SetFunciontBtnTitle(StringArg title) {
    m_Function->SetTitle(title);
}

void ActivityListFence::BeginContent() {
    m_Content->RemoveAllChildren();
    // Pointers that `AddItem` returned end here.
    m_Awards.clear();
    m_Cursor = {0, m_ViewSize.height - kTopMargin};
    m_Height = kTopMargin;
    m_LineHeight = 0;
}

// Moves below the tallest piece of the line: after a slot of 56, the cursor drops by 56 + 8 = 64
// and `m_Height` grows by as much. Their sum thus stays the height of the view, on which
// `EndContent` relies.
void ActivityListFence::NewLine() {
    const float step = m_LineHeight + kLineGap;
    m_Cursor = {0, m_Cursor.y - step};
    m_Height += step;
    m_LineHeight = 0;
}

void ActivityListFence::Place(Widget* widget, bool newLine, Size size) {
    m_LineHeight = std::max(m_LineHeight, size.height);
    if (newLine) {
        NewLine();
    } else {
        // Counts the widget's x as its left edge, so the next piece starts where this one ends.
        m_Cursor.x = widget->Position().x + size.width;
    }
}

Text* ActivityListFence::AddText(StringArg text, bool newLine, Rgb3 colour, Point anchor, Point position,
                                 int fontSize) {
    const Point at = position == kCursor ? m_Cursor : position;
    Engine::TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    // Text gets the width to the right of its start, kept at 1 or more when it starts at or past
    // the edge.
    style.area = {std::max(m_ViewSize.width - at.x, 1.f), 0};
    Text* widget = AddWidget(m_Content, "text", Make<Text>(text, style), anchor, at);
    widget->SetColor(colour);
    Place(widget, newLine, widget->ContentSize());
    return widget;
}

// An empty text adds nothing, not even the line break that `newLine` asks for.
void ActivityListFence::AddMultiLineText(StringArg text, bool newLine, Rgb3 colour, Point anchor, Point position,
                                         int fontSize) {
    // The text wraps at the width that is left, and whatever follows starts under it.
    if (std::string_view(text).empty()) return;
    AddText(text, newLine, colour, anchor, position, fontSize);
}

ItemIcon* ActivityListFence::AddItem(const stItemWidgetInfo& info, bool newLine, Point position) {
    const Point corner = position == kCursor ? Point{kAwardIndent, m_Cursor.y} : position;
    // Held by pointer, so the icon returned stays in place as more awards are added.
    auto& award = m_Awards.emplace_back(std::make_unique<ItemIcon>());
    // `corner` is the slot's top left, and half a slot leads to its middle: {30, 200} gives {58,
    // 172}.
    Widget* slot = award->CreateItem(m_Content, {corner.x + kSlotSize / 2, corner.y - kSlotSize / 2});
    award->SetItem(info);
    NotifyTagOnClick(slot, UI_ACTIVITY_CLICK_AWARD);
    m_LineHeight = std::max(m_LineHeight, kSlotSize);
    if (newLine) {
        NewLine();
    } else {
        m_Cursor.x = corner.x + kSlotSize;
    }
    return award.get();
}

void ActivityListFence::EndContent() {
    // Adds a line left open; after a line break this is 0.
    m_Height += m_LineHeight;
    // With a view of 300 and content of 420, all pieces move up by 120: the first goes from 295 to
    // 415, still 5 below the top, and the bottom from -120 to 0. Content that fits is not moved.
    const float overflow = std::max(m_Height - m_ViewSize.height, 0.f);
    for (const Ref<Node>& child : m_Content->Children()) {
        child->SetPosition({child->Position().x, child->Position().y + overflow});
    }
    m_Content->SetInnerSize({m_ViewSize.width, std::max(m_Height, m_ViewSize.height)});
    m_Content->ScrollToTop(kScrollSeconds);
}
