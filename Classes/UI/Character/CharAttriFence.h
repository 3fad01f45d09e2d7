#pragma once

#include <array>
#include <string>

#include "UI/Core/FFenceLayer.h"
#include "UI/Widgets/Gauge.h"

/// The first page of the character window: level, health, combat values, and the attributes with their plus buttons.
class CharAttriFence : public Fence<CharAttriFence> {
public:
    /// Strength, dexterity, intelligence, constitution, wisdom.
    static constexpr int kAttributeCount = 5;
    /// Attack, defence, magic defence, speed, PK count, critical hit, critical dodge, hit, dodge.
    static constexpr int kPropertyCount = 9;

    // A plus button is pressed, and let go in whatever way. Body of both: the attribute's index.
    static inline const int UI_CHAR_ATTRI_UPPOINT_BEGIN = NextUIEventId();
    static inline const int UI_CHAR_ATTRI_UPPOINT_END = NextUIEventId();

    CharAttriFence() : Fence("gui/char_attri_fence") {}

    void SetLevelInfo(StringArg level, StringArg experience, int percent);
    void SetHpInfo(StringArg text, int percent) { m_Hp.Set(text, percent); }
    void SetMpInfo(StringArg text, int percent) { m_Mp.Set(text, percent); }
    void SetPropertyInfos(const std::array<std::string, kPropertyCount>& texts);

    void SetUpPoint(StringArg points);
    void SetUpPointInfos(const std::array<std::string, kAttributeCount>& texts, bool plusBright);
    void SetUpPointEnabled(bool enabled);

    // An empty name hides its text.
    void SetMateName(StringArg name);
    void SetGuildName(StringArg name);
    void SetCountryInfo(StringArg name, StringArg flagImage);
    void SetRaceInfo(StringArg badgeImage, StringArg text);

private:
    struct Attribute {
        Text* value = nullptr;
        Widget* plus = nullptr;
    };

    void InitRoot() override;
    Gauge FindGauge(int index) const;
    static void OnPlusTouched(Widget& plus, TouchPhase phase);

    Gauge m_Experience;
    Gauge m_Hp;
    Gauge m_Mp;
    std::array<Text*, kPropertyCount> m_Properties{};
    std::array<Attribute, kAttributeCount> m_Attributes;
};
