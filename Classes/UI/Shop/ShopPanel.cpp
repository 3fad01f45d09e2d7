#include "UI/Shop/ShopPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

void ShopPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_SHOP_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("trim"), UI_SHOP_TRIM_ITEM);
    InitPages(UI_SHOP_PAGE, bg->Child("goodspagebk"));
    HostFencesAt(bg->Child("dumpbag"), WhenHidden::Detach);
    m_GuildCash.Create(bg->Child("guildcashbk"));

    m_Goods.init(bg->Child<ScrollView>("goodsbk/goods"), {{4, -4}, {9, 5}, 2}, [](Widget* cell) {
        Goods goods{cell};
        NotifyTagOnClick(cell, UI_SHOP_CLICK_GOOD);
        NotifyTagOnClick(goods.icon.CreateItem(cell->Child("item")), UI_SHOP_CLICK_GOOD);
        goods.price.Create(cell->Child("moneybk"));
        goods.guildCash.Create(cell->Child("moneybk"));
        return goods;
    });
}

void ShopPanel::SetVisible(bool visible) {
    TabbedPanel::SetVisible(visible);
    if (!visible) return;
    SetContentRoot(BagFence::Instance());
    BagFence::Instance()->attachType = BagFence::AttachType::Shop;
}

void ShopPanel::ResetGoods(int count) {
    m_Goods.create(count);
    for (int cell = 0; cell < count; ++cell) {
        SetGoods(cell, {.item = {.tag = -1}, .name = ""});
        m_Goods.At(cell)->price.GetRoot()->SetVisible(false);
    }
}

bool ShopPanel::SetGoods(int cell, const Offer& offer) {
    Goods* goods = m_Goods.At(cell);
    if (!goods) return false;
    goods->root->SetTag(offer.item.tag);
    goods->root->Child<Text>("name")->SetText(offer.name);
    goods->icon.SetItem(offer.item);
    goods->price.Set(offer.price);
    goods->price.GetRoot()->SetVisible(offer.inMoney);
    goods->guildCash.Set(offer.price);
    goods->guildCash.GetRoot()->SetVisible(!offer.inMoney);
    return true;
}

void ShopPanel::SetGuildCashValue(uint64_t value, bool visible) {
    Find("bg/guildcashbk")->SetVisible(visible);
    m_GuildCash.Set(value);
}
