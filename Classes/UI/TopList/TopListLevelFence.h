#pragma once

#include <array>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The page of one ranking: five column titles, a row of five texts for each entry, and the player's own place.
class TopListLevelFence : public Fence<TopListLevelFence> {
public:
    static constexpr int kColumns = 5;

    static inline const int UI_CLICK_LITE_ITEM = NextUIEventId();  ///< Body: the row's tag.

    TopListLevelFence() : Fence("gui/toplist_level_fence") {}

    void ResetList(int count);
    /// A row that is not shown is left alone.
    void SetListItem(int index, StringArg c0, StringArg c1, StringArg c2, StringArg c3, StringArg c4, Rgb3 color,
                     int tag);
    /// A column that does not exist is left alone.
    void SetTitle(int index, StringArg text);
    void SetMyOrder(StringArg text);
    /// Where the last click on a row ended.
    Point GetClickPoint() const { return m_ClickPoint; }

private:
    struct ListItem {
        Widget* root;
        std::array<Text*, kColumns> infos;
    };

    void InitRoot() override;
    ListItem BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<ListItem> m_Rows;
    Point m_ClickPoint;
    std::array<Text*, kColumns> m_Titles{};
};
