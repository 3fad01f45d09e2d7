#pragma once

#include <array>
#include <optional>
#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/TextButtonPage.h"
#include "UI/Widgets/RichViewImpl.h"

/// The chat window: a page of lines for each group of channels, and the line being typed with its buttons. The text
/// field itself is hidden; "content" shows the line as it will read.
class ChatPanel : public IBasePanel {
public:
    enum ChatPage { PAGE_ALL, PAGE_COUNTRY, PAGE_GUILD, PAGE_PRIVATE, PAGE_TEAM, PAGE_COUNT };

    static inline const std::string ms_Name = "Chat";
    /// In characters.
    static constexpr size_t kLongestLine = 250;

    static inline const int UI_CHAT_PAGE = NextUIEventId();  ///< Body: the `ChatPage`.
    static inline const int UI_CHAT_EXIT = NextUIEventId();
    static inline const int UI_CHAT_SET = NextUIEventId();
    static inline const int UI_CHAT_EXPRESSION = NextUIEventId();
    static inline const int UI_CHAT_SHOW = NextUIEventId();
    static inline const int UI_CHAT_CHANNEL = NextUIEventId();
    static inline const int UI_CHAT_SEND = NextUIEventId();
    static inline const int UI_CHAT_INPUT_CHANGE = NextUIEventId();
    /// No body: the type string is the name.
    static inline const int UI_CHAT_CLICK_ROLENAME = NextUIEventId();
    /// Body: the tag of the text, an attachment's handle.
    static inline const int UI_CHAT_CLICK_ITEM = NextUIEventId();
    // Never sent.
    static inline const int UI_CHAT_INPUT_ATTACH = NextUIEventId();
    static inline const int UI_CHAT_INPUT_DETACH = NextUIEventId();

    ChatPanel() : IBasePanel(ms_Name, "gui/chat_panel", PANEL_EXCLUSIVE) {}

    void SetVisible(bool visible) override;

    /// Lights the tab and shows the page.
    void SelectPage(ChatPage page);
    void SetContentViewVisible(ChatPage page);
    /// Null for a page that there is not.
    RichViewImpl* GetRichViewImpl(ChatPage page) const;

    /// `input` goes into the field, `shown` in that colour to the line above it.
    void ResetInputContent(StringArg shown, StringArg input, Rgb3 color);
    const char* GetInputContent() const;

    // Texts that a line draws; null is ignored.
    void SetRoleNameTouchEvent(Text* text);
    void SetItemTouchEvent(Text* text);

    /// Where the finger last lifted from "channel", and from a name.
    Point m_ChannelPoint;
    Point m_RoleNamePoint;

private:
    static constexpr int kLineGap = 8;
    static constexpr int kMaxHeight = 2500;

    void init() override;
    void InitPages();
    void InitInput();

    TextButtonPage m_Pages;
    TextField* m_Input = nullptr;
    Text* m_Content = nullptr;
    Widget* m_Bg = nullptr;
    /// The logic writes into them through a const panel.
    mutable std::array<std::optional<RichViewImpl>, PAGE_COUNT> m_Views;
};
