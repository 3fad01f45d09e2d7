#pragma once

#include <cstdint>
#include <string>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// One line of an auction list. A page shows the columns that its template has.
struct stAuctionOffer {
    int auctionId = 0;
    stItemWidgetInfo item{};
    std::string name{};
    std::string level{};
    std::string count{};
    std::string time{};
    uint64_t money = 0;  ///< Asked for an item, or offered for gold.
    uint64_t unitMoney = 0;
    uint64_t gold = 0;
};

/// What the four pages of the auction house share: a list of offers, and the player's balances.
class AuctionFence : public FFenceLayer {
public:
    /// The rows are blank, and take no tap, until they are set.
    void ResetItems(int count);
    void SetItems(int index, const stAuctionOffer& offer);

    void SetHasMoney(uint64_t money) { m_HasMoney.Set(money); }
    /// Only the currency market's pages show gold.
    void SetHasGold(uint64_t gold);

protected:
    using FFenceLayer::FFenceLayer;

    /// A tap on a row or its slot sends `clickOffer` with the auction id.
    void InitOffers(int clickOffer);

private:
    struct Goods {
        Widget* root;
        ItemIcon icon{};
        Price money{};
        Price unitMoney{};
        DiamondCash gold{};
    };

    static Goods BindGoods(Widget* row, int clickOffer);

    ScrollViewHelper::ItemBatchCreator<Goods> m_Goods;
    Price m_HasMoney;
    DiamondCash m_HasGold;
};

/// A page of other players' offers, with sortable columns.
class AuctionBuyFence : public AuctionFence {
public:
    void SetPageInfo(StringArg text);

protected:
    using AuctionFence::AuctionFence;

    /// `sort` is sent with the column's number.
    void InitBrowsing(int previousPage, int nextPage, int sort, int columns);
};

/// A page of the player's own offers.
class AuctionSellFence : public AuctionFence {
public:
    void SetTaxesDesc(StringArg text);
    void SetSellableCount(StringArg text);

protected:
    using AuctionFence::AuctionFence;
};
