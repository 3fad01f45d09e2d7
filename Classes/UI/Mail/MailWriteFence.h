#pragma once

#include <string>

#include "UI/Core/FFenceLayer.h"
#include "UI/Widgets/ItemIcon.h"

/// The page on which a mail is written. It brings the bag along, for the player to pick an attachment from.
class MailWriteFence : public Fence<MailWriteFence> {
public:
    static inline const int UI_MAIL_WRITE_FRIEND = NextUIEventId();
    static inline const int UI_MAIL_WRITE_SEND = NextUIEventId();
    static inline const int UI_MAIL_WRITE_LIST = NextUIEventId();
    static inline const int UI_MAIL_WRITE_ITEM = NextUIEventId();  ///< Body: the slot's tag.

    MailWriteFence() : Fence("gui/mail_write_fence") {}

    void Attach(Node* parent, Point position) override;
    void Dettach() override;

    void SetReceiver(StringArg name);
    const std::string& GetReceiver() const;
    /// `shownText` stands in for the field while that has no keyboard.
    void SetContent(StringArg inputText, StringArg shownText);
    const std::string& GetContent() const;
    void SetItem(const stItemWidgetInfo& info) { m_Item.SetItem(info); }
    void ResetItem() { m_Item.ResetItem(); }

private:
    void InitRoot() override;
    void AttachBag();
    void ShowContentAsTyped();

    TextField* m_Receiver = nullptr;
    TextField* m_Content = nullptr;
    Text* m_ShownContent = nullptr;
    ItemIcon m_Item;
};
