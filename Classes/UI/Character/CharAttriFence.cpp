/*
 * Fills the attribute page and reports presses on its plus buttons. InitRoot looks up the gauges,
 * the property texts and the attribute rows by their numbered names and keeps the pointers, so it
 * has to run before the setters that write through them. The remaining texts and images are looked
 * up by name on each call.
 */
#include "UI/Character/CharAttriFence.h"

#include "Engine/Widgets/TextBMFont.h"
#include "UI/Core/PanelKit.h"

using UtilityHelper::format;

void CharAttriFence::InitRoot() {
    // The numbers are those of the layout: bar0 and barvalue0 belong to experience, bar1 to Hp,
    // bar2 to Mp.
    m_Experience = FindGauge(0);
    m_Hp = FindGauge(1);
    m_Mp = FindGauge(2);
    for (int i = 0; i < kPropertyCount; ++i) m_Properties[i] = Find<Text>(format("v%d", i));
    for (int i = 0; i < kAttributeCount; ++i) {
        m_Attributes[i] = {Find<Text>(format("up%d", i)), Find(format("plus%d", i))};
        // OnPlusTouched is static and gets just the widget, so the tag has to carry the index:
        // plus3 reports 3, constitution.
        m_Attributes[i].plus->SetTag(i);
        m_Attributes[i].plus->OnTouch(OnPlusTouched);
    }
}

Gauge CharAttriFence::FindGauge(int index) const {
    return {Find<LoadingBar>(format("bar%d", index)), Find<Text>(format("barvalue%d", index))};
}

void CharAttriFence::OnPlusTouched(Widget& plus, TouchPhase phase) {
    // A moving finger neither starts nor ends a press. Whatever phase is left after Began ends it,
    // so a cancelled touch also sends the end event and a listener that repeats while the button
    // is held can stop.
    if (phase == TouchPhase::Moved) return;
    Notify(phase == TouchPhase::Began ? UI_CHAR_ATTRI_UPPOINT_BEGIN : UI_CHAR_ATTRI_UPPOINT_END,
           Vek::IntToPtr(plus.Tag()));
}

void CharAttriFence::SetLevelInfo(StringArg level, StringArg experience, int percent) {
    Find<TextBMFont>("lv")->SetText(level);
    m_Experience.Set(experience, percent);
}

void CharAttriFence::SetPropertyInfos(const std::array<std::string, kPropertyCount>& texts) {
    // The texts must come in the order listed at kPropertyCount: texts[4], the PK count, goes to
    // v4.
    for (int i = 0; i < kPropertyCount; ++i) m_Properties[i]->SetText(texts[i]);
}

void CharAttriFence::SetUpPoint(StringArg points) {
    Find<Text>("uppoint")->SetText(points);
}

void CharAttriFence::SetUpPointInfos(const std::array<std::string, kAttributeCount>& texts, bool plusBright) {
    for (int i = 0; i < kAttributeCount; ++i) {
        m_Attributes[i].value->SetText(texts[i]);
        m_Attributes[i].plus->SetBright(plusBright);
    }
}

void CharAttriFence::SetUpPointEnabled(bool enabled) {
    for (const Attribute& attribute : m_Attributes) UIUtility::SetUsable(attribute.plus, enabled);
}

void CharAttriFence::SetMateName(StringArg name) {
    UIUtility::SetTextOrHide(Find<Text>("matename"), name);
}

void CharAttriFence::SetGuildName(StringArg name) {
    UIUtility::SetTextOrHide(Find<Text>("guildname"), name);
}

void CharAttriFence::SetCountryInfo(StringArg name, StringArg flagImage) {
    Find<Text>("country")->SetText(name);
    Find<ImageView>("countrylogo")->SetImage(flagImage);
}

void CharAttriFence::SetRaceInfo(StringArg badgeImage, StringArg text) {
    Find<ImageView>("race")->SetImage(badgeImage);
    Find<Text>("mainproperty")->SetText(text);
}
