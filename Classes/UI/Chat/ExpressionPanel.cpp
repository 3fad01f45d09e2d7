/*
 * Builds a fixed grid of 32 cells from one template frame, then reuses it for whichever tab is
 * selected. Each cell is a cloned frame with an image above it, and only the image is hidden while
 * the cell is empty. A tab click does not change the cells: the caller refills them with
 * `ResetExpressions` and then `SetExpression`.
 */
#include "UI/Chat/ExpressionPanel.h"

#include "UI/Core/PanelKit.h"

namespace {
constexpr float kColumnGap = 12;
constexpr float kRowGap = 22;
}  // namespace

void ExpressionPanel::init() {
    Widget* bg = Find("bg");
    m_Pages.Init(UI_EXPRESSION_PAGE, bg->Child("pagebk"));
    NotifyOnClick(bg->Child("exit"), UI_EXPRESSION_EXIT, Feedback::Sound);

    Widget* root = bg->Child("exproot");
    Widget* frame = root->Child("template");
    const Point first = frame->Position();
    const Size size = frame->ContentSize();
    for (int cell = 0; cell < kCells; ++cell) {
        // Fills row by row, downwards since y points up: cell 10 is in column 10 % 8 = 2 and row
        // 10 / 8 = 1, so two steps right and one down from the template.
        const Point at{first.x + (cell % kColumns) * (size.width + kColumnGap),
                       first.y - (cell / kColumns) * (size.height + kRowGap)};
        Widget* copy = root->AddChild(frame->Clone(), 0);
        copy->SetName(UtilityHelper::format("frame%d", cell));
        copy->SetPosition(at);
        ImageView* image = root->AddChild(Make<ImageView>(), 1);
        image->SetName(UtilityHelper::format("%d", cell));
        image->SetPosition(at);
        NotifyTagOnClick(image, UI_EXPRESSION_CLICK_EXPRESSION, Feedback::Scale);
        m_Cells[cell] = image;
    }
    // The template can go only now, as the loop clones it for each cell.
    frame->RemoveFromParent();
    ResetExpressions();
}

void ExpressionPanel::ResetExpressions() {
    for (ImageView* cell : m_Cells) {
        cell->SetVisible(false);
        cell->SetTouchable(false);
    }
}

void ExpressionPanel::SetExpression(int cell, StringArg image, int tag) {
    if (cell < 0 || cell >= kCells) return;
    ImageView* shown = m_Cells[cell];
    shown->SetImage(image);
    shown->SetVisible(true);
    shown->SetTouchable(true);
    shown->SetTag(tag);
}
