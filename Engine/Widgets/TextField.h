#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Text that the player types, in the widget's colour. It gets the keyboard from a click or from `Focus`, also while
/// it is hidden, and loses it to another field, to the Enter key, or by leaving the scene.
class TextField : public Widget, private TextReceiver {
public:
    /// `Attached` and `Detached` are about the keyboard.
    enum class Event { Attached, Detached, Inserted, Deleted };

    TextField();
    TextField(const TextField&) = default;
    ~TextField() override;

    const std::string& GetText() const { return m_Text; }
    /// Calls no handler and ignores the limit.
    void SetText(StringArg text);
    std::string ShownText() const override { return m_Shown.GetText(); }

    /// In characters; zero is no limit.
    void SetMaxLength(size_t characters) { m_MaxLength = characters; }
    /// Shows a dot for each character.
    void SetMasked(bool masked);
    /// Shown while the field is empty.
    void SetPlaceholder(StringArg text);
    void SetPlaceholderColor(Rgb3 color) { m_PlaceholderColor = color; }
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    /// Wraps at the field's width and starts at its top. Either way, a text that overflows shows its end.
    void SetWrapping(bool wrapping);

    void Focus();
    void Unfocus();
    bool HasFocus() const;
    /// Called after the text has changed.
    void OnEvent(Handler<Event>::Function handler) { m_OnEvent.Set(std::move(handler)); }

protected:
    Ref<Widget> Copy() const override { return Make<TextField>(*this); }
    void OnResized() override { Refresh(); }
    void OnClicked() override { Focus(); }
    void OnExit() override { Unfocus(); }
    void OnFrame(float seconds) override { m_CaretSeconds += seconds; }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    void OnTextTyped(std::string_view utf8) override;
    void OnBackspace() override;
    void OnFocusLost() override;

    void Report(Event event);
    void Refresh();
    Point CornerOf(const TextBlock& block) const;
    void DrawCaret(Renderer& renderer, const DrawState& state) const;

    std::string m_Text;
    size_t m_MaxLength = 0;
    bool m_Masked = false;
    bool m_Wrapping = false;
    TextStyle m_Style;
    TextBlock m_Shown;
    TextBlock m_Placeholder;
    Rgb3 m_PlaceholderColor{140, 140, 140};
    float m_CaretSeconds = 0;
    Handler<Event> m_OnEvent;
};

}  // namespace Engine
