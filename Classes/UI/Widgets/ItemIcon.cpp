#include "UI/Widgets/ItemIcon.h"

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/TextAtlas.h"
#include "UI/Widgets/AddWidget.h"
#include "UI/Widgets/UIUtility.h"

namespace {

constexpr const char* kEmptyFrame = "UI/item/item_rarity_bk_0.png";
constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kRight{1, 0.5f};

Engine::TextStyle SlotLettering() {
    return {.fontSize = 14, .maxWidth = 46, .outlineColor = {0, 0, 0, 255}, .outlineWidth = 2};
}

}  // namespace

Widget* ItemIcon::CreateItem(Widget* parent, Point position) {
    m_Slot = AddWidget(parent, "slot", Make<ImageView>(kEmptyFrame), kCentre, position);
    m_Slot->SetTouchable(true);
    m_RedMask = AddWidget(m_Slot, "mask", Make<ImageView>("UI/item/item_red_mask.png"), kCentre, {});
    m_Icon = AddWidget(m_Slot, "icon", Make<ImageView>(), kCentre, {});
    m_Mark1 = AddWidget(m_Slot, "mark1", Make<ImageView>(), {0, 0}, {-20, -20});
    m_Mark1->SetScale(0.6f);
    m_Mark2 = AddWidget(m_Slot, "mark2", Make<ImageView>(), {0, 0}, {-20, 4});
    m_Mark2->SetScale(0.8f);
    m_Mark2->SetZ(1);
    m_Text1 = AddWidget(m_Slot, "text1", Make<Text>("", SlotLettering()), kRight, {20, -12});
    m_Text2 = AddWidget(m_Slot, "text2", Make<Text>("", SlotLettering()), {1, 0}, {20, 6});
    m_Count =
        AddWidget(m_Slot, "count", Make<TextAtlas>("UI/number/item_count.png", Size{10, 11}, '0'), kRight, {20, -12});
    ResetItem();
    return m_Slot;
}

void ItemIcon::SetItem(const stItemWidgetInfo& info) {
    m_Slot->SetVisible(info.visible);
    m_Slot->SetTag(info.tag);
    m_Slot->SetImage(info.bkImage.empty() ? kEmptyFrame : info.bkImage.c_str());
    m_RedMask->SetVisible(info.masked);
    UIUtility::SetImageOrHide(m_Icon, info.iconImage);
    UIUtility::SetImageOrHide(m_Mark1, info.markImage1);
    UIUtility::SetImageOrHide(m_Mark2, info.markImage2);
    UIUtility::SetTextOrHide(m_Text1, info.text1);
    m_Text1->SetColor(info.text1Color);
    UIUtility::SetTextOrHide(m_Text2, info.text2);
    m_Text2->SetColor(info.text2Color);
    m_Count->SetVisible(info.count >= 2);
    if (info.count >= 2) m_Count->SetText(std::to_string(info.count));
}

void ItemIcon::ResetItem() {
    SetItem({.tag = -1, .visible = m_Slot->IsVisible()});
}

Widget* ItemIcon::GetSlot() const {
    return m_Slot;
}
