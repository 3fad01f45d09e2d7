/*
 * Connects the two pop-ups in which a player puts together an offer. A tap on a value's background
 * just sends an event, and the new value comes back through a setter. init has to run before the
 * setters, because it creates the icon and the amounts that they fill.
 */
#include "UI/Auction/AuctionSellBoxPanels.h"

#include "UI/Core/PanelKit.h"

void AuctionSellItemBoxPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("countbk"), UI_AUCTIONSELLITEMBOX_COUNT);
    NotifyOnClick(bk->Child("pricebk"), UI_AUCTIONSELLITEMBOX_TOTALPRICE);
    NotifyOnClick(bk->Child("send"), UI_AUCTIONSELLITEMBOX_SELL);
    NotifyOnClick(bk->Child("exit"), UI_AUCTIONSELLITEMBOX_EXIT);
    m_Item.CreateItem(bk->Child("item"));
    // The layout must have these places; unlike in the auction rows, a missing one is not skipped.
    m_Total.Create(bk->Child("total"));
    m_Charge.Create(bk->Child("charge"));
}

void AuctionSellItemBoxPanel::SetItem(const stItemWidgetInfo& info, StringArg name) {
    m_Item.SetItem(info);
    Find<Text>("bk/itemname")->SetText(name);
}

void AuctionSellItemBoxPanel::SetInputCount(StringArg text) {
    Find<Text>("bk/count")->SetText(text);
}

void AuctionSellMoneyBoxPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("moneybk"), UI_AUCTIONSELLMONEYBOX_MONEY);
    NotifyOnClick(bk->Child("goldbk"), UI_AUCTIONSELLMONEYBOX_GOLD);
    NotifyOnClick(bk->Child("send"), UI_AUCTIONSELLMONEYBOX_SELL);
    NotifyOnClick(bk->Child("exit"), UI_AUCTIONSELLMONEYBOX_EXIT);
    m_Money.Create(bk->Child("money"));
    m_UnitMoney.Create(bk->Child("unitmoney"));
    m_Gold.Create(bk->Child("gold"));
}
