/*
 * Connects the two item pages of the auction to the shared offer list, and adds search filters to
 * the buying page. The two type buttons record a point for a menu before they notify, while the
 * other filter controls just send their event.
 */
#include "UI/Auction/AuctionItemFences.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr float kMenuOffset = 150;

}  // namespace

void AuctionBuyItemFence::InitRoot() {
    InitOffers(UI_AUCTIONBUYITEM_CLICK_ITEM);
    InitBrowsing(UI_AUCTIONBUYITEM_PREV_PAGE, UI_AUCTIONBUYITEM_NEXT_PAGE, UI_AUCTIONBUYITEM_SORT, /*columns=*/4);
    BindMenuButton(Find("maintype"), UI_AUCTIONBUYITEM_MAINTYPE);
    BindMenuButton(Find("subtype"), UI_AUCTIONBUYITEM_SUBTYPE);
    NotifyOnClick(Find("levelbk"), UI_AUCTIONBUYITEM_LEVEL);
    NotifyOnClick(Find("search"), UI_AUCTIONBUYITEM_SEARCH);
}

void AuctionBuyItemFence::BindMenuButton(Widget* button, int notification) {
    button->OnClick([this, button, notification] {
        const Rect box = button->SceneBox();
        // Stored before Notify, so that a listener reads the point of this tap and not of an
        // earlier one. A button whose left edge is at 400 gives x = 250.
        menuPoint = {box.MinX() - kMenuOffset, box.MaxY()};
        Notify(notification);
    });
}

void AuctionBuyItemFence::SetMainType(StringArg text) {
    Find<Button>("maintype")->SetTitle(text);
}

void AuctionBuyItemFence::SetSubType(StringArg text) {
    Find<Button>("subtype")->SetTitle(text);
}

void AuctionBuyItemFence::SetLevel(StringArg text) {
    Find<Text>("level")->SetText(text);
}

void AuctionBuyItemFence::SetNameInput(StringArg text) {
    Find<TextField>("input")->SetText(text);
}

const std::string& AuctionBuyItemFence::GetNameInput() const {
    return Find<TextField>("input")->GetText();
}

void AuctionSellItemFence::InitRoot() {
    InitOffers(UI_AUCTIONSELLITEM_CLICK_ITEM);
    NotifyOnClick(Find("sell"), UI_AUCTIONSELLITEM_SELL);
}
