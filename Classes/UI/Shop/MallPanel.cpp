/*
 * Runs the shop window: a scrolling grid of offers, a fixed pair of featured ones, and the filters
 * for fashion. Both kinds of offer use the same Goods cell, which binds its widgets once and is
 * refilled by Show. The panel filters nothing itself: tabs and day buttons send an index, and the
 * receiver supplies the offers.
 */
#include "UI/Shop/MallPanel.h"

#include "Scene/Unit/Character.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/PanelKit.h"

namespace {

constexpr int kHotCount = 2;
constexpr int kDayCount = 3;

}  // namespace

MallPanel::Goods::Goods(Widget* cell) : root(cell) {
    NotifyTagOnClick(cell, UI_MALL_CLICK_GOOD);
    // The icon sends the same notification as the cell around it, so a click on either counts as a
    // click on the offer.
    NotifyTagOnClick(icon.CreateItem(cell->Child("item")), UI_MALL_CLICK_GOOD);
    cash.Create(cell->Child("cashbk"));
}

void MallPanel::Goods::Show(const Offer& offer) {
    root->SetEnabled(true);
    root->SetTag(offer.item.tag);
    icon.SetItem(offer.item);
    cash.Set(offer.price);
    root->Child<Text>("name")->SetText(offer.name);
    root->Child<Text>("count")->SetText(offer.count);
    // An old price of 0 means no discount, so the number and the line through it disappear
    // together.
    UIUtility::SetTextOrHide(root->Child<Text>("oldcash"), offer.oldPrice != 0 ? std::to_string(offer.oldPrice) : "");
    root->Child("disline")->SetVisible(offer.oldPrice != 0);
}

void MallPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_MALL_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("charge"), UI_MALL_CHARGE);
    m_Cash.Create(bg->Child("charcashbk"));
    m_Pages.Init(UI_MALL_PAGE, bg->Child("pagebk"));
    m_RacePages.Init(UI_MALL_RACEPAGE, bg->Child("racepagebk"));
    m_SexPages.Init(UI_MALL_SEXPAGE, bg->Child("sexpagebk"));
    // Two cells to a row.
    m_Goods.init(bg->Child<ScrollView>("goods"), {{3, -3}, {5, 5}, 2}, [](Widget* cell) { return Goods(cell); });
    for (int i = 0; i < kHotCount; ++i) m_HotGoods.emplace_back(bg->Child(UtilityHelper::format("hot%d", i)));
    // Must come before SetFiltersVisible, which closes the day list through m_Days, null until
    // this call.
    InitDays();
    ResetHotGoods();
    SetFiltersVisible(false);
}

void MallPanel::InitDays() {
    m_Days = Find("bg/days");
    Find("bg/selectday")->OnClick([this] { m_Days->SetEnabled(!m_Days->IsEnabled()); });
    for (int day = 0; day < kDayCount; ++day) {
        // The day is captured by value, since the loop's variable is gone by the time of the
        // click.
        m_Days->Child(std::to_string(day))->OnClick([this, day] {
            m_Days->SetEnabled(false);
            SetDayButtonText(day);
            Notify(UI_MALL_SELECTDAY, Vek::IntToPtr(day));
        });
    }
}

void MallPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    // The day list closes with the panel, so it is not still open at the next showing.
    if (!visible) return m_Days->SetEnabled(false);
    if (const Character* figure = UnitAdmin::Instance()->GetViewUnit()) {
        // The figure's own node is moved here, not a copy, and its position is cleared to stand at
        // the origin of viewchar. Without a figure the place is left as it is.
        Find("bg/viewchar")->AddChild(figure->GetHost())->SetPosition({});
    }
}

bool MallPanel::SetGoods(int cell, const Offer& offer) {
    Goods* goods = m_Goods.At(cell);
    if (goods) goods->Show(offer);
    return goods != nullptr;
}

void MallPanel::ResetHotGoods() {
    for (Goods& goods : m_HotGoods) goods.root->SetEnabled(false);
}

bool MallPanel::SetHotGoods(int cell, const Offer& offer) {
    // Only cells 0 and 1 exist; the check keeps any other index out of the vector.
    if (cell < 0 || cell >= kHotCount) return false;
    m_HotGoods[cell].Show(offer);
    return true;
}

void MallPanel::SetFiltersVisible(bool visible) {
    SetRacePageVisible(visible);
    SetSexPageVisible(visible);
    SetValidateDayVisible(visible);
    // The remark shows exactly when the filters do not. The single setters below leave it alone.
    Find("bg/remark")->SetVisible(!visible);
}

void MallPanel::SetRacePageVisible(bool visible) {
    Find("bg/racepagebk")->SetEnabled(visible);
}

void MallPanel::SetSexPageVisible(bool visible) {
    Find("bg/sexpagebk")->SetEnabled(visible);
}

void MallPanel::SetValidateDayVisible(bool visible) {
    Find("bg/selectday")->SetEnabled(visible);
    // Showing the chooser does not open its list; that takes a click.
    if (!visible) m_Days->SetEnabled(false);
}

void MallPanel::SetDayButtonText(ValidateDay day) {
    // Uses FindChild because the day may have no button, and then the old title stays. The title
    // is read from the button itself, so the layout alone holds the wording.
    if (const Widget* choice = m_Days->FindChild(std::to_string(day))) {
        Find<Button>("bg/selectday")->SetTitle(choice->ShownText());
    }
}
