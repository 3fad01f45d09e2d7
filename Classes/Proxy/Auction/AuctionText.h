/*
 * Fixes named row numbers for auction wording, so a number here must change together with its
 * table row.
 */
#pragma once

/// Rows of the texts table.
enum class AuctionText {
    Buy = 44,
    Bought = 54,
    AmountMissing = 230,
    ItemTax = 236,
    Withdraw = 240,
    ChooseMainType = 241,
    AnyMainType = 242,
    AnySubType = 243,
    TooManyOffers = 245,
    MoneyTax = 246,
    ConfirmWithdrawMoney = 247,
    ConfirmBuyMoney = 248,
    MoneyBought = 249,
};
