/*
 * Collects the numbered buttons of a bar and makes them act as tabs. A click changes the look
 * through `SelectPage` and then notifies, while a direct call to `SelectPage` changes the look
 * alone. Index checks are left to `GetPageButton`.
 */
#include "UI/Core/TextButtonPage.h"

#include "Engine/Widgets/Button.h"
#include "UI/Widgets/UIUtility.h"
#include "Vek/Format.h"
#include "VekMVC/Notify.h"

void TextButtonPage::Init(int notification, Widget* pageBar) {
    for (int page = 0;; ++page) {
        auto* button = dynamic_cast<Button*>(pageBar->FindChild(UtilityHelper::format("page%d", page)));
        // The first gap ends the search: with "page0", "page1" and "page3", only two tabs are
        // bound.
        if (!button) break;
        button->SetTag(page);
        // The handler captures `this`, so the object must stay at its address while the buttons
        // can be clicked.
        button->OnClick([this, notification, page] {
            SelectPage(page);
            Notify(notification, Vek::IntToPtr(page));
        });
        m_Buttons.push_back(button);
    }
    SelectPage(0);
}

void TextButtonPage::SelectPage(int index) {
    const Button* selected = GetPageButton(index);
    if (!selected) return;
    for (Button* button : m_Buttons) button->SetBright(button != selected);
}

void TextButtonPage::SetCaution(int index, bool visible) {
    UIUtility::SetWidgetCautionTagVisible(GetPageButton(index), visible);
}

Button* TextButtonPage::GetPageButton(int index) const {
    return index >= 0 && index < std::ssize(m_Buttons) ? m_Buttons[index] : nullptr;
}
