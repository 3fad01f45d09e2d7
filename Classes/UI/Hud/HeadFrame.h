#pragma once

#include <array>

#include "EngineTypes.h"
#include "UI/Widgets/Gauge.h"

/// A unit's portrait, name, level, bars and buffs on the HUD. A buff index without a slot does nothing.
class HeadFrame {
public:
    static constexpr int kBuffSlots = 8;

    /// The layout has the first buff slot; each further one lies `buffStep` to the right of the one before.
    void Init(Widget* root, float buffStep);

    Widget* Root() const { return m_Root; }
    /// The touchable area over the portrait.
    Widget* Mask() const { return m_Mask; }

    void SetInfo(StringArg name, StringArg picture);
    void SetHpMp(StringArg hpText, int hpPercent, StringArg mpText, int mpPercent);
    void SetLevel(StringArg level);

    void ResetBuffs();
    void SetBuff(int index, StringArg icon);
    void SetBuffOpacity(int index, int opacity);
    void SetBuffLabel(int index, StringArg text, Rgb3 color);

private:
    struct Buff {
        ImageView* icon = nullptr;
        Text* label = nullptr;
    };

    void InitBuffs(float step);
    Buff* BuffAt(int index);

    Widget* m_Root = nullptr;
    Widget* m_Mask = nullptr;
    ImageView* m_Picture = nullptr;
    Text* m_Name = nullptr;
    Text* m_Level = nullptr;
    Gauge m_Hp;
    Gauge m_Mp;
    std::array<Buff, kBuffSlots> m_Buffs;
};
