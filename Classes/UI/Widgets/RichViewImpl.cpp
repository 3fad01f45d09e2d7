/*
 * Places texts, images and other widgets in a scroll view from the top down, each addition going
 * through `Place`, which moves a shared cursor and records the widget with its height on the page.
 * Positions are kept as if the view never grew, so content past the first page has negative y
 * until `EndContent` trims the oldest pages, enlarges the inner area and shifts everything up. The
 * cursor's y and the closed height always add up to the view's height, and code that moves one has
 * to move the other.
 */
#include "UI/Widgets/RichViewImpl.h"

#include <algorithm>
#include <string_view>

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Vek/StringHelper.h"

namespace {

constexpr float kTopMargin = 5;

// Bytes of multi-byte UTF-8 characters fail this test whether `char` is signed or not, so a line
// may break between any two such characters.
bool IsWordByte(char byte) {
    return byte > ' ' && byte <= '~';
}

// Expects at least one byte before the terminator, which also ends the loop.
size_t FirstCharacterLength(const char* text) {
    size_t length = 1;
    while ((text[length] & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

// The view's size is read once, here, because `EndContent` later sets the inner size to that of
// the content.
RichViewImpl::RichViewImpl(ScrollView* view, int lineGap, int maxHeight)
    : m_View(view), m_ViewSize(view->InnerSize()), m_LineGap(lineGap), m_MaxHeight(maxHeight) {
    BeginContent();
}

RichViewImpl::~RichViewImpl() = default;

ScrollView* RichViewImpl::GetView() const {
    return m_View.Get();
}

void RichViewImpl::Attach(Widget* parent) {
    if (!parent || m_View->Parent() == parent) return;
    parent->AddChild(m_View);
    JumpToBottom();
}

void RichViewImpl::Detach() {
    m_View->RemoveFromParent();
}

void RichViewImpl::BeginContent() {
    m_View->RemoveAllChildren();
    m_Elements.clear();
    m_Cursor = {0, m_ViewSize.height - kTopMargin};
    m_ClosedHeight = kTopMargin;
    m_LineHeight = 0;
}

// On a line that is still empty this advances by the gap alone.
void RichViewImpl::NewLine() {
    const float advance = m_LineGap + m_LineHeight;
    m_Cursor = {0, m_Cursor.y - advance};
    m_ClosedHeight += advance;
    m_LineHeight = 0;
}

void RichViewImpl::NewLineWithHeight(float height) {
    m_LineHeight += height;
    NewLine();
}

void RichViewImpl::Place(Widget* widget, Point position, Size size, bool newLine) {
    if (position == stRichParams::kAtCursor) position = m_Cursor;
    widget->SetPosition(position);
    // Records the unshifted y, which lets `EndContent` run repeatedly without adding one shift to
    // another.
    m_Elements.push_back({widget, position.y});
    m_LineHeight = std::max(m_LineHeight, size.height);
    m_Cursor.x = position.x + size.width;
    if (newLine) NewLine();
}

Text* RichViewImpl::AddTextSingleLine(const stRichParams& run) {
    Text* text =
        m_View->AddChild(Make<Text>(run.text, Engine::TextStyle{.fontSize = static_cast<float>(run.fontSize)}));
    text->SetAnchor(run.anchor);
    text->SetColor(run.color);
    text->SetTag(run.tag);
    text->SetTouchable(run.touchable);
    Place(text, run.position, text->ContentSize(), run.newLine);
    return text;
}

size_t RichViewImpl::FittingLength(const char* text, int fontSize) const {
    const int room = static_cast<int>(m_ViewSize.width - m_Cursor.x);
    const size_t fitting = room > 0 ? StringHelper::GetUtf8Pos_InSize(text, fontSize, room) - text : 0;

    // Backs up while the cut would fall inside a word: if 8 bytes of "hello world" fit, the length
    // drops to 6 and the line takes "hello ". A text that fits whole ends at the terminator and is
    // not shortened.
    size_t length = fitting;
    while (length > 0 && IsWordByte(text[length]) && IsWordByte(text[length - 1])) --length;
    // Zero asks the caller for a new line. It is returned only when the cursor is past the line's
    // start, so the retry at x = 0 always gets something and the loop in `AddTextMultiLine` ends.
    if (length > 0 || m_Cursor.x > 0) return length;
    // A word longer than a whole line is cut, and every line takes a character at least.
    return std::max(fitting, FirstCharacterLength(text));
}

std::vector<Text*> RichViewImpl::AddTextMultiLine(const stRichParams& run) {
    std::vector<Text*> pieces;
    // Anchor and position are not taken from the run: its pieces follow the cursor. An empty run
    // gives no pieces and no line break.
    stRichParams piece{.color = run.color, .fontSize = run.fontSize, .tag = run.tag, .touchable = run.touchable};
    for (const char* rest = run.text.c_str(); *rest;) {
        const size_t length = FittingLength(rest, run.fontSize);
        if (length == 0) {
            NewLine();
            continue;
        }
        piece.text.assign(rest, length);
        rest += length;
        // Every piece but the last closes its line; the last does as the run asks.
        piece.newLine = *rest || run.newLine;
        pieces.push_back(AddTextSingleLine(piece));
    }
    return pieces;
}

ImageView* RichViewImpl::AddImage(StringArg image, bool newLine, float scale, Point anchor, Point position) {
    ImageView* picture = m_View->AddChild(Make<ImageView>(image));
    picture->SetAnchor(anchor);
    picture->SetScale(scale);
    if (m_Cursor.x + picture->ContentSize().width > m_ViewSize.width) NewLine();
    Place(picture, position, picture->ContentSize() * scale, newLine);
    return picture;
}

void RichViewImpl::AddLine(const Ref<Widget>& widget) {
    m_View->AddChild(widget)->SetAnchor({0, 1});
    Place(widget.Get(), m_Cursor, widget->ContentSize(), true);
}

void RichViewImpl::DropOldestPage() {
    // The elements hold bare pointers, so a widget leaves the list and the view together. A widget
    // whose y is above 0 goes whole, even if it reaches into the next page.
    std::erase_if(m_Elements, [](const Element& element) {
        if (element.y > 0) element.widget->RemoveFromParent();
        return element.y > 0;
    });
    for (Element& element : m_Elements) element.y += m_ViewSize.height;
    m_Cursor.y += m_ViewSize.height;
    m_ClosedHeight -= m_ViewSize.height;
}

void RichViewImpl::EndContent(bool toTop) {
    while (Height() > m_MaxHeight && m_ViewSize.height > 0) DropOldestPage();

    m_View->SetInnerSize({m_ViewSize.width, Height()});
    // With a view 200 high and content of 500, the shift is 300, and a first line at y = 195 moves
    // to 495, still 5 below the top.
    const float shift = std::max(0.0f, Height() - m_ViewSize.height);
    for (const auto& [widget, y] : m_Elements) widget->SetPosition({widget->Position().x, y + shift});
    if (toTop || Height() < m_ViewSize.height) {
        m_View->JumpToTop();
    } else {
        JumpToBottom();
    }
}

void RichViewImpl::JumpToBottom() {
    m_View->JumpToBottom();
}
