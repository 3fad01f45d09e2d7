#pragma once

#include <cstdint>

#include "EngineTypes.h"

// Amounts with their currency's picture. Each is built in `parent`, usually a bare widget with which the layout marks
// the place, and grows to the left from there. They only point at their widgets, which belong to that tree.

/// Money, in three denominations of 100 to 1: 1234567 reads 123, 45, 67. Its widget is named "price".
class Price {
public:
    Widget* Create(Widget* parent, Point position = {});
    void Set(uint64_t value);
    Widget* GetRoot() const { return m_Root; }

private:
    Widget* m_Root = nullptr;
    Text* m_High = nullptr;
    Text* m_Middle = nullptr;
    Text* m_Low = nullptr;
};

/// One number and an icon. Its widget is named "cash", and the number in that "value".
class CashAmount {
public:
    Widget* Create(Widget* parent, Point position = {});
    void Set(uint64_t value);
    Widget* GetRoot() const { return m_Root; }

protected:
    explicit CashAmount(const char* icon) : m_Icon(icon) {}

private:
    const char* m_Icon;
    Widget* m_Root = nullptr;
    Text* m_Value = nullptr;
};

/// Gold, the mall's currency.
struct DiamondCash : CashAmount {
    DiamondCash() : CashAmount("common/gold_icon.png") {}
};

struct BindCash : CashAmount {
    BindCash() : CashAmount("common/cash_point_icon.png") {}
};

struct GuildCash : CashAmount {
    GuildCash() : CashAmount("common/guild_cach_icon.png") {}
};

struct ExpControl : CashAmount {
    ExpControl() : CashAmount("common/exp_tag.png") {}
};
