#pragma once

#include <vector>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Core/TextButtonPage.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// The offers that are paid in gold, two featured ones, and the figure on which fashion is tried.
class MallPanel : public IBasePanel {
public:
    struct Offer {
        stItemWidgetInfo item;  ///< A click anywhere on the cell sends its tag.
        std::string name;
        std::string count;
        uint64_t price = 0;
        uint64_t oldPrice = 0;  ///< Shown crossed out, unless it is 0.
    };

    static inline const std::string ms_Name = "Mall";

    // Indexes of the fashion page's filters: a class tab, a sex tab, a validity button.
    using RacePage = int;
    using SexPage = int;
    using ValidateDay = int;

    // Body of these four: the index of the tab or the day button.
    static inline const int UI_MALL_PAGE = NextUIEventId();
    static inline const int UI_MALL_RACEPAGE = NextUIEventId();
    static inline const int UI_MALL_SEXPAGE = NextUIEventId();
    static inline const int UI_MALL_SELECTDAY = NextUIEventId();

    static inline const int UI_MALL_CLICK_GOOD = NextUIEventId();  ///< Body: the item's tag.
    static inline const int UI_MALL_BUYSET = NextUIEventId();      ///< No widget sends it.
    static inline const int UI_MALL_CHARGE = NextUIEventId();
    static inline const int UI_MALL_EXIT = NextUIEventId();

    MallPanel() : IBasePanel(ms_Name, "gui/mall_panel", PANEL_EXCLUSIVE) {}

    // The setters give false when there is no such cell.
    void ResetGoods(int count) { m_Goods.create(count); }
    bool SetGoods(int cell, const Offer& offer);
    void ResetHotGoods();
    bool SetHotGoods(int cell, const Offer& offer);

    /// The player's gold.
    void SetPrice(uint64_t gold) { m_Cash.Set(gold); }
    void SelectPage(int page) { m_Pages.SelectPage(page); }

    // The filters of the fashion page
    /// The three filters together, in place of the page's remark.
    void SetFiltersVisible(bool visible);
    void SetRacePageVisible(bool visible);
    void SetSexPageVisible(bool visible);
    /// Hiding it also closes its list.
    void SetValidateDayVisible(bool visible);
    void SelectRacePage(RacePage page) { m_RacePages.SelectPage(page); }
    void SelectSexPage(SexPage page) { m_SexPages.SelectPage(page); }
    /// The chooser takes the title of that day button, if there is one.
    void SetDayButtonText(ValidateDay day);

    /// Showing also takes the preview figure from wherever it stands.
    void SetVisible(bool visible) override;

private:
    struct Goods {
        explicit Goods(Widget* cell);
        void Show(const Offer& offer);

        Widget* root;
        ItemIcon icon;
        DiamondCash cash;
    };

    void init() override;
    void InitDays();

    ScrollViewHelper::ItemBatchCreator<Goods> m_Goods;
    std::vector<Goods> m_HotGoods;
    TextButtonPage m_Pages;
    TextButtonPage m_RacePages;
    TextButtonPage m_SexPages;
    Widget* m_Days = nullptr;
    DiamondCash m_Cash;
};
