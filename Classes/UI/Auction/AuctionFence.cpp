/*
 * Fills the offer lists of the auction pages and reports taps on them. InitOffers has to come
 * first, since it supplies the row binder and creates the balances; ResetItems then makes the rows
 * and SetItems fills them one by one. Optional columns are looked up by name, and one that the
 * template lacks is skipped both when a row is bound and when it is filled.
 */
#include "UI/Auction/AuctionFence.h"

#include "UI/Core/PanelKit.h"

namespace {

void SetColumn(Widget* row, const char* name, const std::string& text) {
    if (auto* column = dynamic_cast<Text*>(row->FindChild(name))) column->SetText(text);
}

// A column without a place in the template stays uncreated, which the setter below recognises by
// its null root.
template <class Amount>
void CreateColumn(Amount& amount, Widget* parent, const char* name) {
    if (Widget* place = parent->FindChild(name)) amount.Create(place);
}

template <class Amount>
void SetColumn(Amount& amount, uint64_t value) {
    if (amount.GetRoot()) amount.Set(value);
}

}  // namespace

void AuctionFence::InitOffers(int clickOffer) {
    m_Goods.init(Find<ScrollView>("goods"), {}, [clickOffer](Widget* row) { return BindGoods(row, clickOffer); });
    m_HasMoney.Create(Find("hasmoney"));
    CreateColumn(m_HasGold, GetRoot(), "hasgold");
}

AuctionFence::Goods AuctionFence::BindGoods(Widget* row, int clickOffer) {
    Goods goods{row};
    NotifyTagOnClick(row, clickOffer);
    if (Widget* item = row->FindChild("item")) NotifyTagOnClick(goods.icon.CreateItem(item), clickOffer);
    // The slot must be created before this test: a row with an item slot shows its total under
    // "price", one without under "totalmoney".
    CreateColumn(goods.money, row, goods.icon.GetSlot() ? "price" : "totalmoney");
    CreateColumn(goods.unitMoney, row, "permoney");
    CreateColumn(goods.gold, row, "totalgold");
    return goods;
}

void AuctionFence::ResetItems(int count) {
    m_Goods.create(count);
    // Until SetItems runs, a row's tag is not yet an auction id, so a tap would report the wrong
    // offer.
    for (Goods& goods : m_Goods.Rows()) goods.root->SetVisible(false);
}

void AuctionFence::SetItems(int index, const stAuctionOffer& offer) {
    Goods* goods = m_Goods.At(index);
    if (!goods) return;
    goods->root->SetVisible(true);
    goods->root->SetTag(offer.auctionId);
    if (Widget* slot = goods->icon.GetSlot()) {
        goods->icon.SetItem(offer.item);
        // The slot sends its own tag, so it needs the auction id as well as the row. Writing it
        // after SetItem makes this the value that stays.
        slot->SetTag(offer.auctionId);
    }
    SetColumn(goods->root, "name", offer.name);
    SetColumn(goods->root, "lv", offer.level);
    SetColumn(goods->root, "count", offer.count);
    SetColumn(goods->root, "time", offer.time);
    SetColumn(goods->money, offer.money);
    SetColumn(goods->unitMoney, offer.unitMoney);
    SetColumn(goods->gold, offer.gold);
}

void AuctionFence::SetHasGold(uint64_t gold) {
    SetColumn(m_HasGold, gold);
}

void AuctionBuyFence::InitBrowsing(int previousPage, int nextPage, int sort, int columns) {
    NotifyOnClick(Find("prevpage"), previousPage);
    NotifyOnClick(Find("nextpage"), nextPage);
    for (int column = 0; column < columns; ++column) {
        // With columns = 3 these are sort0 to sort2, and the layout has to hold them all.
        Widget* header = Find(UtilityHelper::format("titletab/sort%d", column));
        header->SetTag(column);
        NotifyTagOnClick(header, sort);
    }
}

void AuctionBuyFence::SetPageInfo(StringArg text) {
    Find<Text>("page")->SetText(text);
}

void AuctionSellFence::SetTaxesDesc(StringArg text) {
    Find<Text>("taxes")->SetText(text);
}

void AuctionSellFence::SetSellableCount(StringArg text) {
    Find<Text>("sellcount")->SetText(text);
}
