#pragma once

#include <array>
#include <optional>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/FunBtnPair.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/RichViewImpl.h"

/// An item's tooltip: a header, lines that scroll, and the actions on offer. An action's callback closes it.
/// `ItemProxy::ShowItemView` shows it filled.
class ItemViewPanel : public IBasePanel {
public:
    enum class Column { Cursor, RightHalf, RightEdge };

    struct Lettering {
        Rgb3 color{};
        bool newLine = true;  ///< After this text.
        Column column = Column::Cursor;
        int fontSize = 18;
    };

    struct ExtraButtons {
        bool discard = false;
        bool decompose = false;
        bool tryOn = false;
        bool search = false;
    };

    static inline const std::string ms_Name = "ItemView";

    static inline const int UI_EXIT_ITEM_WIN = NextUIEventId();
    static inline const int UI_CLICKITEM_DISCARD = NextUIEventId();
    static inline const int UI_CLICKITEM_DECOPOSE = NextUIEventId();
    static inline const int UI_CLICKITEM_TRYON = NextUIEventId();
    static inline const int UI_CLICKITEM_SEARCH = NextUIEventId();
    static inline const int UI_CLICKITEM_CION = NextUIEventId();  ///< No widget sends it.

    ItemViewPanel() : IBasePanel(ms_Name, "gui/item_view_panel", PANEL_POPUP) {}

    // Header
    void SetItemInfo(const stItemWidgetInfo& slot, StringArg name, Rgb3 color, StringArg grade);
    /// How the piece compares with the one that is worn.
    void SetGradeInfo(StringArg arrowImage, StringArg text, Rgb3 color);
    void ResetGradeInfo() { SetGradeInfo("", "", {}); }

    // Buttons
    void ResetFunctionButtons();
    /// One action, in the middle.
    void SetFunction(Vek::CallBackPtr action, StringArg title);
    void SetFunction(Vek::CallBackPtr left, StringArg leftTitle, Vek::CallBackPtr right, StringArg rightTitle);
    /// Left, middle and right are 0 to 2; null for any other index.
    Button* GetFunction(int index) const;
    void SetItemExtraButtons(const ExtraButtons& shown);

    // Content, added from the top down between `BeginContent` and `EndContent`
    void BeginContent() { m_Content->BeginContent(); }
    void NewLine() { m_Content->NewLine(); }
    Text* AddTextSingleLine(StringArg text, const Lettering& lettering);
    /// A paragraph as wide as the view.
    void AddTextMultiLine(StringArg text, Rgb3 color);
    /// The line goes on after it.
    void AddImage(StringArg image, float scale) { m_Content->AddImage(image, false, scale); }
    void AddSeparator();
    /// At the right edge, with the caption at the left, ending the line.
    void AddPrice(StringArg caption, uint64_t value);
    void EndContent() { m_Content->EndContent(true); }

private:
    enum ButtonIndex { kLeft, kMiddle, kRight, kButtonCount };

    void init() override;
    float ContentWidth() const;
    /// Spaces out the buttons that are shown along the bottom row.
    void ArrangeButtons();

    Widget* m_Frame = nullptr;
    ItemIcon m_Icon;
    std::optional<RichViewImpl> m_Content;
    std::array<FunBtnPair, kButtonCount> m_Functions;
    /// The place and size of a button alone in the bottom row.
    Point m_RowCenter;
    Size m_ButtonSize;
};
