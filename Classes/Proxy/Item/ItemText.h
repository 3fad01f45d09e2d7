#pragma once

/// Rows of the texts table.
enum class ItemText {
    // Actions
    Equip = 32,
    Strengthen = 34,
    Use = 35,
    Combine = 40,
    Shortcut = 41,
    TakeOff = 42,
    Sell = 45,
    Deposit = 46,
    Withdraw = 47,
    AttachToMail = 58,
    TakeBackFromMail = 59,
    TakeOutOfMail = 61,
    Study = 66,
    Inlay = 136,
    SellAtAuction = 239,
    ShowInChat = 251,
    Renew = 320,

    // Questions and notices
    ConfirmDiscard = 38,
    ConfirmDecompose = 39,
    LevelTooLow = 68,
    HpIsFull = 82,
    MpIsFull = 83,
    SlotsUnlocked = 113,
    WrongRace = 115,
    Repaired = 268,
    ConfirmRepair = 269,
    ConfirmUnlock = 302,
    ConfirmUnlockWithGold = 303,
    ConfirmRenew = 321,
    Renewed = 322,
    CannotAffordUnlock = 331,
    CannotBeMailed = 340,

    // The shop and the mall
    Buy = 44,
    Give = 52,
    ConfirmPurchase = 53,
    Purchased = 54,
    ConfirmGift = 97,
    NameTheReceiver = 98,
    GiftSent = 99,
    GoldMissing = 111,
    ChargeAtOnce = 112,
    Sold = 114,
    NotSellable = 155,
    BuyBack = 332,
    TotalTooLarge = 1001,

    // The tooltip
    Ability = 153,
    Sellable = 154,  ///< Each of these three is followed by its opposite.
    Tradable = 156,
    Auctionable = 158,
    Races = 160,
    UpgradeBonus = 161,
    GemBonus = 162,
    EmptyGroove = 163,
    RequiredLevel = 164,
    Durability = 165,
    WornBy = 169,
    Male = 170,
    Female = 171,
    FirstClass = 172,
    TotalAbility = 305,
    TimeLeft = 318,
    Expired = 319,
    SkillLevel = 341,
    ShopsPay = 1002,  ///< Beside the coins that selling brings.
    Worth = 1003,     ///< Beside them on a bound item, which no shop takes.
};
