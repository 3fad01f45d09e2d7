/*
 * Fills a unit's frame from widgets that Init looks up once, so Init must come before any other
 * call. The layout supplies one buff icon and label, from which the remaining slots are cloned. To
 * show a new set of buffs, call ResetBuffs and then set the slots in use.
 */
#include "UI/Hud/HeadFrame.h"

#include <algorithm>

#include "UI/Core/PanelKit.h"

namespace {

constexpr Point kLabelOffset{0, -12};
constexpr int kOpaque = 255;

// The number keeps the names of siblings apart: slot 3 of "buff" becomes "buff3".
template <class T>
T* AddNumberedClone(Widget* parent, const T& original, int number) {
    T* clone = parent->AddChild(Engine::CloneOf(original));
    clone->SetName(original.Name() + std::to_string(number));
    return clone;
}

}  // namespace

void HeadFrame::Init(Widget* root, float buffStep) {
    m_Root = root;
    m_Mask = root->Child("mask");
    m_Picture = root->Child<ImageView>("pic");
    m_Name = root->Child<Text>("name");
    m_Level = root->Child<Text>("lv");
    auto* hp = root->Child<LoadingBar>("hp");
    m_Hp = {hp, hp->Child<Text>("hpvalue")};
    auto* mp = root->Child<LoadingBar>("mp");
    m_Mp = {mp, mp->Child<Text>("mpvalue")};
    InitBuffs(buffStep);
}

void HeadFrame::InitBuffs(float step) {
    const Buff first{m_Root->Child<ImageView>("buff"), m_Root->Child<Text>("label")};
    m_Buffs[0] = first;
    for (int i = 1; i < kBuffSlots; ++i) {
        m_Buffs[i] = {AddNumberedClone(m_Root, *first.icon, i), AddNumberedClone(m_Root, *first.label, i)};
        // Measured from the first icon, not the previous one: with a step of 30, slot 3 lies 90 to
        // the right.
        m_Buffs[i].icon->SetPosition(first.icon->Position() + Point{step * i, 0});
    }
    // Runs once all icons are in place, and covers the first label too, whose layout position is
    // thereby replaced.
    for (const Buff& buff : m_Buffs) buff.label->SetPosition(buff.icon->Position() + kLabelOffset);
    ResetBuffs();
}

void HeadFrame::SetInfo(StringArg name, StringArg picture) {
    m_Name->SetText(name);
    m_Picture->SetImage(picture);
}

// An empty mana text is hidden while its bar is still set.
void HeadFrame::SetHpMp(StringArg hpText, int hpPercent, StringArg mpText, int mpPercent) {
    m_Hp.Set(hpText, hpPercent);
    UIUtility::SetTextOrHide(m_Mp.value, mpText);
    m_Mp.bar->SetPercent(mpPercent);
}

void HeadFrame::SetLevel(StringArg level) {
    m_Level->SetText(level);
}

// Opacity is restored as well, because SetBuff does not touch it and a faded slot would pass its
// fading on to the next buff.
void HeadFrame::ResetBuffs() {
    for (const Buff& buff : m_Buffs) {
        buff.icon->SetVisible(false);
        buff.icon->SetOpacity(kOpaque);
        buff.label->SetVisible(false);
    }
}

// Changes the icon alone; a label set earlier stays until ResetBuffs.
void HeadFrame::SetBuff(int index, StringArg icon) {
    if (Buff* buff = BuffAt(index)) UIUtility::SetImageOrHide(buff->icon, icon);
}

void HeadFrame::SetBuffOpacity(int index, int opacity) {
    // Clamped before the cast, which would otherwise wrap: 300 would become 44, and -1 fully
    // opaque.
    if (Buff* buff = BuffAt(index)) buff->icon->SetOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, kOpaque)));
}

void HeadFrame::SetBuffLabel(int index, StringArg text, Rgb3 color) {
    Buff* buff = BuffAt(index);
    if (!buff) return;
    UIUtility::SetText(buff->label, text, color);
    buff->label->SetVisible(true);
}

// Slots run from 0 to 7; -1 or 8 gives null, which the setters skip.
HeadFrame::Buff* HeadFrame::BuffAt(int index) {
    return index >= 0 && index < kBuffSlots ? &m_Buffs[index] : nullptr;
}
