#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

/// Offers in the order in which the server sent them.
template <class Offer>
class OfferList : public std::vector<Offer> {
public:
    void Replace(const auto& offers) { this->assign(offers.begin(), offers.end()); }

    /// Null when there is none.
    const Offer* Find(int auctionId) const {
        const auto found = std::ranges::find(*this, auctionId, &Offer::auction_id);
        return found != this->end() ? &*found : nullptr;
    }

    void Remove(int auctionId) {
        if (const Offer* offer = Find(auctionId)) this->erase(this->begin() + (offer - this->data()));
    }
};

/// What the client knows of one of the two markets. `Search` is the request for a page of it.
template <class Offer, class Search>
struct AuctionMarket {
    Search search;
    OfferList<Offer> onSale;  ///< The page last received.
    OfferList<Offer> own;
    int curPage = 0;
    int maxPage = 0;
    int backoutId = 0;      ///< Of the last withdrawal asked for; its answer does not say.
    std::string fromPanel;  ///< To return to.

    void Open(const std::string& from) {
        search = {};
        search.set_page(1);
        onSale.clear();
        curPage = maxPage = 1;
        fromPanel = from;
    }

    void Receive(const auto& answer) {
        onSale.Replace(answer.auction_list());
        curPage = answer.page();
        maxPage = answer.max_page();
    }

    // Each points the search at that page, and tells whether it is another than the one shown.
    bool TurnBack() { return TurnTo(curPage < 3 ? 1 : curPage - 1); }
    bool TurnForward() { return TurnTo(curPage < maxPage ? curPage + 1 : maxPage); }

private:
    bool TurnTo(int page) {
        if (page == curPage) return false;
        search.set_page(page);
        return true;
    }
};
