/*
 * Fills and arranges an item tooltip. Setup caches the frame, creates the scrolling content and
 * records the middle button's place and size, from which the bottom row is later laid out. Each
 * change to the function or extra buttons arranges that row again, so callers need not do it.
 * Text, separators and prices go through the content view, which exists only after setup, and take
 * their width from it.
 */
#include "UI/Item/ItemViewPanel.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "UI/Core/PanelKit.h"
#include "UI/Widgets/Price.h"

namespace {

constexpr int kLineGap = 6;
// Kept free at the right of the content, so that right-aligned text and prices don't run under the
// scroll bar.
constexpr float kScrollBarRoom = 12;
constexpr Point kTopLeft{0, 1};
constexpr Point kTopRight{1, 1};
constexpr Point kMiddleLeft{0, 0.5f};
constexpr float kCaptionFontSize = 16;
constexpr Rgb3 kCaptionColor{214, 176, 106};
// Of the bottom row, which holds the function buttons and then the extra ones.
constexpr const char* kExtraButtons[] = {"decompose", "tryon", "discard", "search"};
constexpr float kRowMargin = 20;
constexpr float kButtonGap = 14;

}  // namespace

void ItemViewPanel::init() {
    m_Frame = Find("bk");
    NotifyOnClick(Find("mask"), UI_EXIT_ITEM_WIN);
    NotifyOnClick(m_Frame->Child("exit"), UI_EXIT_ITEM_WIN);
    NotifyOnClick(m_Frame->Child("discard"), UI_CLICKITEM_DISCARD);
    NotifyOnClick(m_Frame->Child("decompose"), UI_CLICKITEM_DECOPOSE);
    NotifyOnClick(m_Frame->Child("tryon"), UI_CLICKITEM_TRYON);
    NotifyOnClick(m_Frame->Child("search"), UI_CLICKITEM_SEARCH);
    m_Icon.CreateItem(m_Frame->Child("icon"));
    // The content view needs a widget from the layout, so it can't be built with the panel and
    // waits in an optional until here.
    m_Content.emplace(m_Frame->Child<ScrollView>("content"), kLineGap, INT_MAX);
    for (int i = 0; i < kButtonCount; ++i) {
        m_Functions[i].button = m_Frame->Child<Button>(UtilityHelper::format("fun%d", i));
        // The pair is looked up at the time of the click, so an action set later works without
        // connecting the button again.
        m_Functions[i].button->OnClick([this, i] { m_Functions[i].Trigger(); });
    }
    // Read before the first arrangement, which moves and resizes the buttons. Later layouts start
    // from these values, so a row that was once squeezed can grow back to full width.
    m_RowCenter = m_Functions[kMiddle].button->Position();
    m_ButtonSize = m_Functions[kMiddle].button->ContentSize();
    ResetFunctionButtons();
    SetItemExtraButtons({});
}

void ItemViewPanel::SetItemInfo(const stItemWidgetInfo& slot, StringArg name, Rgb3 color, StringArg grade) {
    m_Icon.SetItem(slot);
    UIUtility::SetText(m_Frame->Child<Text>("name"), name, color);
    UIUtility::SetTextOrHide(m_Frame->Child<Text>("grade"), grade);
}

void ItemViewPanel::SetGradeInfo(StringArg arrowImage, StringArg text, Rgb3 color) {
    UIUtility::SetImageOrHide(m_Frame->Child<ImageView>("arrow"), arrowImage);
    Text* change = m_Frame->Child<Text>("gradechange");
    UIUtility::SetTextOrHide(change, text);
    change->SetColor(color);
}

void ItemViewPanel::ResetFunctionButtons() {
    for (FunBtnPair& function : m_Functions) function.Reset();
    ArrangeButtons();
}

void ItemViewPanel::SetFunction(Vek::CallBackPtr action, StringArg title) {
    // Clears all three buttons first, so a left and right pair from the previous item can't stay
    // beside the single action.
    ResetFunctionButtons();
    m_Functions[kMiddle].Init(std::move(action), title);
    ArrangeButtons();
}

void ItemViewPanel::SetFunction(Vek::CallBackPtr left, StringArg leftTitle, Vek::CallBackPtr right,
                                StringArg rightTitle) {
    ResetFunctionButtons();
    m_Functions[kLeft].Init(std::move(left), leftTitle);
    m_Functions[kRight].Init(std::move(right), rightTitle);
    ArrangeButtons();
}

Button* ItemViewPanel::GetFunction(int index) const {
    return index >= 0 && index < kButtonCount ? m_Functions[index].button : nullptr;
}

void ItemViewPanel::SetItemExtraButtons(const ExtraButtons& shown) {
    m_Frame->Child("discard")->SetVisible(shown.discard);
    m_Frame->Child("decompose")->SetVisible(shown.decompose);
    m_Frame->Child("tryon")->SetVisible(shown.tryOn);
    m_Frame->Child("search")->SetVisible(shown.search);
    ArrangeButtons();
}

// Collects the shown buttons from left to right, then centres them as one row. Function buttons
// count by their enabled state, extra ones by their visibility, so both must be set before this
// runs.
void ItemViewPanel::ArrangeButtons() {
    std::vector<Widget*> row;
    for (const FunBtnPair& function : m_Functions) {
        if (function.button->IsEnabled()) row.push_back(function.button);
    }
    for (const char* name : kExtraButtons) {
        if (Widget* button = m_Frame->Child(name); button->IsVisible()) row.push_back(button);
    }
    // Also keeps the division by the count below from dividing by zero.
    if (row.empty()) return;
    const auto count = static_cast<float>(row.size());
    // What the buttons may share once both margins and the gaps are taken off. In a frame 400
    // wide, four buttons leave 400 - 40 - 42 = 318, so each is at most 79.5 wide.
    const float room = m_Frame->ContentSize().width - 2 * kRowMargin - kButtonGap * (count - 1);
    const float width = std::min(m_ButtonSize.width, room / count);
    // The first button lies half the row's span left of the centre. Three buttons 100 wide start
    // at 114 * 2 / 2 = 114 to the left, which puts the second exactly on the centre.
    float x = m_RowCenter.x - (width + kButtonGap) * (count - 1) / 2;
    for (Widget* button : row) {
        button->SetContentSize({width, m_ButtonSize.height});
        button->SetPosition({x, m_RowCenter.y});
        x += width + kButtonGap;
    }
}

float ItemViewPanel::ContentWidth() const {
    return m_Content->GetView()->ContentSize().width - kScrollBarRoom;
}

Text* ItemViewPanel::AddTextSingleLine(StringArg text, const Lettering& lettering) {
    Point position = m_Content->GetCursor();
    // Only x is replaced; y stays at the cursor, so a second column lands on the current line when
    // the text before it was added with `newLine` false.
    if (lettering.column == Column::RightHalf) position.x = ContentWidth() / 2;
    if (lettering.column == Column::RightEdge) position.x = ContentWidth();
    return m_Content->AddTextSingleLine({.text = std::string(text),
                                         .newLine = lettering.newLine,
                                         .color = lettering.color,
                                         .anchor = lettering.column == Column::RightEdge ? kTopRight : kTopLeft,
                                         .position = position,
                                         .fontSize = lettering.fontSize});
}

void ItemViewPanel::AddTextMultiLine(StringArg text, Rgb3 color) {
    // An item without a description adds no blank paragraph.
    if (text.empty()) return;
    const auto paragraph = Make<Text>(text, Engine::TextStyle{.fontSize = static_cast<float>(Lettering().fontSize)});
    paragraph->SetColor(color);
    paragraph->SetContentSize({ContentWidth(), 0});
    m_Content->AddLine(paragraph);
}

void ItemViewPanel::AddSeparator() {
    const auto line = Make<ImageView>("common/shadow_bk_5.png");
    line->SetContentSize({ContentWidth(), line->ContentSize().height});
    m_Content->AddLine(line);
}

void ItemViewPanel::AddPrice(StringArg caption, uint64_t value) {
    const auto line = Make<Widget>();
    Price price;
    Widget* coins = price.Create(line.Get());
    price.Set(value);
    const float height = coins->ContentSize().height;
    line->SetContentSize({ContentWidth(), height});
    // The coins and the caption are both centred half a height below the line's origin, which
    // keeps them level with each other.
    coins->SetPosition({ContentWidth(), -height / 2});
    const auto label = Make<Text>(caption, Engine::TextStyle{.fontSize = kCaptionFontSize});
    label->SetColor(kCaptionColor);
    label->SetAnchor(kMiddleLeft);
    label->SetPosition({0, -height / 2});
    line->AddChild(label);
    m_Content->AddLine(line);
}
