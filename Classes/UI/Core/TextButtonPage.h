#pragma once

#include <vector>

#include "EngineTypes.h"

/// A tab bar over the buttons "page0", "page1", ... of a widget. The selected tab is the one that is not bright.
class TextButtonPage {
public:
    TextButtonPage() = default;
    TextButtonPage(const TextButtonPage&) = delete;
    TextButtonPage& operator=(const TextButtonPage&) = delete;

    /// Selects the first tab. A click selects its tab, then sends `notification` with the tab's index.
    void Init(int notification, Widget* pageBar);

    // An index without a tab does nothing, or gives null.
    void SelectPage(int index);
    void SetCaution(int index, bool visible);
    Button* GetPageButton(int index) const;

private:
    std::vector<Button*> m_Buttons;
};
