/*
 * Runs the chat window: one scrolling view for each page, of which the selected one is attached to
 * the background, and an input line split between a field that takes the typing and a text that
 * displays it. `init` must find `m_Bg` first, because the page and input setup look up their
 * children in it. Clicks and edits leave as notifications, and a touch point is stored before its
 * notification so that a receiver can read it.
 */
#include "UI/Chat/ChatPanel.h"

#include "UI/Core/PanelKit.h"

void ChatPanel::init() {
    m_Bg = Find("bg");
    InitPages();
    InitInput();
    NotifyOnClick(m_Bg->Child("exit"), UI_CHAT_EXIT, Feedback::Sound);
    NotifyOnClick(m_Bg->Child("set"), UI_CHAT_SET, Feedback::Sound);
    NotifyOnClick(m_Bg->Child("expression"), UI_CHAT_EXPRESSION, Feedback::Sound);
    NotifyOnClick(m_Bg->Child("show"), UI_CHAT_SHOW, Feedback::Sound);
    NotifyOnClick(m_Bg->Child("send"), UI_CHAT_SEND, Feedback::Sound);
    Widget* channel = m_Bg->Child("channel");
    channel->OnClick([this, channel] {
        m_ChannelPoint = channel->LastTouch().location;
        Notify(UI_CHAT_CHANNEL);
    });
    // The window takes the touches that fall between its widgets.
    m_Bg->SetTouchable(true);
    m_Bg->OnClick([] {});
}

void ChatPanel::InitPages() {
    m_Pages.Init(UI_CHAT_PAGE, m_Bg->Child("pagebk"));
    auto* first = m_Bg->Child<ScrollView>("template_view");
    // Counts down from the last page to 1 and leaves the original to `PAGE_ALL`, so five pages
    // need four clones. They are taken before the original is handed to its own view.
    for (int page = PAGE_COUNT - 1; page > PAGE_ALL; --page) {
        Ref<ScrollView> copy = CloneOf(*first);
        copy->SetName("template_view");
        m_Views[page].emplace(copy.Get(), kLineGap, kMaxHeight);
    }
    m_Views[PAGE_ALL].emplace(first, kLineGap, kMaxHeight);
}

void ChatPanel::InitInput() {
    m_Input = m_Bg->Child<TextField>("input");
    m_Input->SetMaxLength(kLongestLine);
    m_Content = m_Bg->Child<Text>("content");
    FocusOnClick(m_Bg->Child("inputbk"), m_Input);
    m_Input->OnEvent([this](TextField::Event event) {
        // Attached leaves the displayed text as it is. Detached still copies the field into it,
        // but does not count as a change.
        if (event == TextField::Event::Attached) return;
        m_Content->SetText(m_Input->GetText());
        if (event != TextField::Event::Detached) Notify(UI_CHAT_INPUT_CHANGE);
    });
}

void ChatPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (!visible) m_Input->Unfocus();
}

void ChatPanel::SelectPage(ChatPage page) {
    m_Pages.SelectPage(page);
    SetContentViewVisible(page);
}

void ChatPanel::SetContentViewVisible(ChatPage page) {
    for (int other = PAGE_ALL; other < PAGE_COUNT; ++other) {
        // The other views go before the chosen one is attached. A page out of range matches none
        // of them, so all are detached and nothing is shown.
        if (other != page) m_Views[other]->Detach();
    }
    if (RichViewImpl* shown = GetRichViewImpl(page)) shown->Attach(m_Bg);
}

RichViewImpl* ChatPanel::GetRichViewImpl(ChatPage page) const {
    if (page < PAGE_ALL || page >= PAGE_COUNT) return nullptr;
    return &*m_Views[page];
}

// The two texts may differ until the next edit, when the field's event handler copies the raw
// input over `shown`; the colour stays.
void ChatPanel::ResetInputContent(StringArg shown, StringArg input, Rgb3 color) {
    m_Input->SetText(input);
    m_Content->SetText(shown);
    m_Content->SetColor(color);
}

const char* ChatPanel::GetInputContent() const {
    return m_Input->GetText().c_str();
}

void ChatPanel::SetRoleNameTouchEvent(Text* text) {
    if (!text) return;
    text->OnClick([this, text] {
        m_RoleNamePoint = text->LastTouch().location;
        Notify(UI_CHAT_CLICK_ROLENAME, nullptr, text->GetText());
    });
}

void ChatPanel::SetItemTouchEvent(Text* text) {
    if (!text) return;
    text->OnClick([text] { Notify(UI_CHAT_CLICK_ITEM, Vek::IntToPtr(text->Tag())); });
}
