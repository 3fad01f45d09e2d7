/*
 * Shows a target gem, its two materials and the cost, with the bag page hosted beside them. Clicks
 * leave as notifications, and the setters put in what the caller supplies, so no recipe is worked
 * out here. The target and the materials share CaptionedSlot, which fills an icon and its caption
 * together.
 */
#include "UI/Forge/GemCompositePanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

using UtilityHelper::format;

void GemCompositePanel::init() {
    NotifyOnClick(Find("bg/exit"), UI_GEM_COMPOSITE_EXIT, Feedback::Sound);
    NotifyOnClick(GetCompositeButton(), UI_GEM_COMPOSITE_GO);

    Widget* content = Find("bg/fenceroot");
    NotifyTagOnClick(m_Target.icon.CreateItem(content->Child("target")), UI_GEM_COMPOSITE_TARGET_ITEM);
    m_Target.caption = content->Child<Text>("target_name");
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        Widget* slot = m_Materials[i].icon.CreateItem(content->Child(format("consume%d", i)));
        NotifyTagOnClick(slot, UI_GEM_COMPOSITE_CONSUME_ITEM);
        m_Materials[i].caption = content->Child<Text>(format("consume_name%d", i));
    }
    m_Cost.Create(content->Child("moneybk"));
    // Prepares the place for the bag page, which SetVisible puts in.
    HostFencesAt(content->Child("dumpbag"), WhenHidden::Detach);
}

void GemCompositePanel::SetVisible(bool visible) {
    HostPanel::SetVisible(visible);
    if (!visible) return;
    SetContentRoot(BagFence::Instance());
    // The bag page is a single instance that IntensifyInlayFence uses as well, so its attach type
    // is set again at each show.
    BagFence::Instance()->attachType = BagFence::AttachType::GemComposite;
}

void GemCompositePanel::CaptionedSlot::Set(const stItemWidgetInfo& slot, StringArg text) {
    icon.SetItem(slot);
    UIUtility::SetTextOrHide(caption, text);
}

void GemCompositePanel::ResetTargetItem() {
    // A tag of -1 and an empty caption stand for a slot without an item.
    m_Target.Set({.tag = -1}, "");
}

void GemCompositePanel::SetTargetItem(const stItemWidgetInfo& slot, StringArg caption) {
    m_Target.Set(slot, caption);
}

void GemCompositePanel::ResetConsumeItem() {
    for (CaptionedSlot& material : m_Materials) material.Set({.tag = -1}, "");
}

void GemCompositePanel::SetConsumeItem(int index, const stItemWidgetInfo& slot, StringArg caption, Rgb3 color) {
    if (index < 0 || index >= std::ssize(m_Materials)) return;
    m_Materials[index].Set(slot, caption);
    // Only the caption's colour is set apart, and ResetConsumeItem leaves it as it was.
    m_Materials[index].caption->SetColor(color);
}
