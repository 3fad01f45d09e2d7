#pragma once

#include <array>
#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/TextButtonPage.h"

/// The emoticon picker: tabs over a grid of 4 rows of 8.
class ExpressionPanel : public IBasePanel {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 8;
    static constexpr int kCells = kRows * kColumns;

    using ExpressionPage = int;

    static inline const std::string ms_Name = "Expression";

    static inline const int UI_EXPRESSION_EXIT = NextUIEventId();
    static inline const int UI_EXPRESSION_CLICK_EXPRESSION = NextUIEventId();  ///< Body: the emoticon's id.
    static inline const int UI_EXPRESSION_PAGE = NextUIEventId();              ///< Body: the tab.

    ExpressionPanel() : IBasePanel(ms_Name, "gui/expression_panel", PANEL_POPUP) {}

    /// Hides every cell.
    void ResetExpressions();
    /// A cell that there is not is ignored.
    void SetExpression(int cell, StringArg image, int tag);
    void SelectPage(ExpressionPage page) { m_Pages.SelectPage(page); }

private:
    void init() override;

    TextButtonPage m_Pages;
    std::array<ImageView*, kCells> m_Cells{};
};
