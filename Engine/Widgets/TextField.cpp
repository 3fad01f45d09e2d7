/*
 * Turns keyboard input into `m_Text` and draws it with a blinking caret. Typing and deleting go
 * through `SetText` to `Refresh`, which rebuilds the shown block, as dots when masked, and asks
 * for a new natural size unless the text wraps. The field keeps no focus flag: `HasFocus` asks the
 * director, and `OnFocusLost` undoes what `Focus` began.
 */
#include "Engine/Widgets/TextField.h"

#include <cmath>

#include "Engine/Base/Utf8.h"
#include "Engine/Scene/Director.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;
// A full period: the caret shows for the first half second and hides for the second.
constexpr float kBlinkSeconds = 1;

std::string Dots(size_t count) {
    std::string dots;
    while (count-- > 0) dots += "•";
    return dots;
}

}  // namespace

TextField::TextField() {
    SetTouchable(true);
}

TextField::~TextField() {
    // The director knows the focused field by its address, which must not outlive the field.
    Director::Instance().ForgetTextReceiver(this);
}

void TextField::SetText(StringArg text) {
    m_Text = text;
    Refresh();
}

void TextField::SetMasked(bool masked) {
    m_Masked = masked;
    Refresh();
}

void TextField::SetPlaceholder(StringArg text) {
    m_Placeholder.SetText(text);
    Refresh();
}

void TextField::SetStyle(const TextStyle& style) {
    m_Style = style;
    Refresh();
}

void TextField::SetWrapping(bool wrapping) {
    m_Wrapping = wrapping;
    Refresh();
}

void TextField::Refresh() {
    TextStyle style = m_Style;
    if (m_Wrapping) style.area = {ContentSize().width - kCaretWidth, 0};
    m_Placeholder.SetStyle(style);
    m_Shown.SetStyle(style);
    m_Shown.SetText(m_Masked ? Dots(Utf8::Length(m_Text)) : m_Text);
    if (m_Wrapping) return;

    const Size extent = (m_Text.empty() ? m_Placeholder : m_Shown).Extent();
    // This may resize the field, and `OnResized` then calls `Refresh` again. The second pass asks
    // for the same size, at which `Resize` returns, so the recursion ends.
    SetNaturalSize({extent.width + kCaretWidth, extent.height});
}

bool TextField::HasFocus() const {
    return Director::Instance().TextFocus() == this;
}

void TextField::Focus() {
    if (HasFocus()) return;
    Director::Instance().SetTextFocus(this);
    SetFrameUpdates(true);
    Report(Event::Attached);
}

void TextField::Unfocus() {
    if (HasFocus()) Director::Instance().SetTextFocus(nullptr);
}

void TextField::OnFocusLost() {
    SetFrameUpdates(false);
    Report(Event::Detached);
}

void TextField::OnTextTyped(std::string_view utf8) {
    std::string typed(utf8);
    // Drops control characters such as line breaks. The byte is unsigned because UTF-8 bytes from
    // 0x80 up would be negative in a signed char and be dropped too.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    if (m_MaxLength > 0) {
        // `SetText` ignores the limit, so the text may already be longer; `std::min` then keeps
        // the unsigned room at 0. With a limit of 5 and 3 characters present, typing "abcd" adds
        // "ab".
        const size_t room = m_MaxLength - std::min(m_MaxLength, Utf8::Length(m_Text));
        typed.resize(Utf8::Prefix(typed, room).size());
    }
    if (typed.empty()) return;
    SetText(m_Text + typed);
    Report(Event::Inserted);
}

void TextField::OnBackspace() {
    if (m_Text.empty()) return;
    SetText(std::string(Utf8::Prefix(m_Text, Utf8::Length(m_Text) - 1)));
    Report(Event::Deleted);
}

void TextField::Report(Event event) {
    // The handler may drop the last other reference to the field.
    const Ref<Widget> keepAlive(this);
    m_CaretSeconds = 0;
    m_OnEvent(event);
}

Point TextField::CornerOf(const TextBlock& block) const {
    const Rect field = ContentRect();
    const float spareWidth = field.size.width - kCaretWidth - block.Extent().width;
    const float spareHeight = field.size.height - block.Extent().height;
    // A text that is too wide sticks out on the left. In a field 100 wide, a text of 118 leaves
    // -20: it runs from -20 to 98, and the caret fills 98 to 100.
    const float left = spareWidth < 0 ? spareWidth : spareWidth * FractionOf(m_Style.align);
    return field.origin + Point(left, m_Wrapping ? std::max(0.0f, spareHeight) : spareHeight / 2);
}

void TextField::DrawCaret(Renderer& renderer, const DrawState& state) const {
    if (std::fmod(m_CaretSeconds, kBlinkSeconds) >= kBlinkSeconds / 2) return;
    const TextLayout& layout = m_Shown.Layout();
    // The caret follows `m_Shown` even while the placeholder is drawn, so an empty text must have
    // a line in its layout too.
    const TextLine& line = layout.lines.back();
    const Point center = CornerOf(m_Shown) + line.origin + Point(line.width + kCaretWidth / 2, layout.lineHeight / 2);
    renderer.Fill(state, CenteredAt(center, {kCaretWidth, layout.fontSize}));
}

void TextField::Draw(Renderer& renderer, const DrawState& state) {
    TextBlock& block = m_Text.empty() ? m_Placeholder : m_Shown;
    const Rgb3 color = m_Text.empty() ? m_PlaceholderColor : Color();
    const bool overflows = m_Wrapping ? block.Extent().height > ContentSize().height
                                      : block.Extent().width + kCaretWidth > ContentSize().width;

    if (overflows) renderer.PushClip(state.transform.Apply(ContentRect()));
    block.Draw(renderer, {state.transform, {color.r, color.g, color.b, state.color.a}}, CornerOf(block));
    if (overflows) renderer.PopClip();
    if (HasFocus()) DrawCaret(renderer, state);
}

}  // namespace Engine
