/*
 * Builds a picture with number labels on it inside a parent widget, then rewrites the labels as
 * the amount changes. `Create` has to run before `Set`, which writes through label pointers that
 * are null until then. Both versions of `Create` finish by showing zero.
 */
#include "UI/Widgets/Price.h"

#include <string>

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"
#include "UI/Widgets/AddWidget.h"
#include "Vek/Format.h"

namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kRight{1, 0.5f};
constexpr uint64_t kCoinsPerNext = 100;

Text* AddNumber(Widget* parent, const char* name, Point anchor, float x) {
    return AddWidget(parent, name, Make<Text>("", Engine::TextStyle{.fontSize = 16}), anchor, {x, 0});
}

}  // namespace

Widget* Price::Create(Widget* parent, Point position) {
    m_Root = AddWidget(parent, "price", Make<ImageView>("common/money_point_bk.png"), kRight, position);
    m_High = AddNumber(m_Root, "high", kRight, -88);
    m_Middle = AddNumber(m_Root, "middle", kCentre, -61);
    m_Low = AddNumber(m_Root, "low", kCentre, -25);
    Set(0);
    return m_Root;
}

void Price::Set(uint64_t value) {
    m_High->SetText(std::to_string(value / kCoinsPerNext / kCoinsPerNext));
    // Padded to two digits so that a small remainder keeps its place: 1000005 reads 100, 00, 05
    // and not 100, 0, 5.
    m_Middle->SetText(UtilityHelper::format("%02llu", value / kCoinsPerNext % kCoinsPerNext));
    m_Low->SetText(UtilityHelper::format("%02llu", value % kCoinsPerNext));
}

Widget* CashAmount::Create(Widget* parent, Point position) {
    m_Root = AddWidget(parent, "cash", Make<ImageView>(m_Icon), kRight, position);
    // The offset comes from the picture's width, so it follows whichever icon the subclass chose.
    m_Value = AddNumber(m_Root, "value", kRight, -m_Root->ContentSize().width);
    Set(0);
    return m_Root;
}

void CashAmount::Set(uint64_t value) {
    m_Value->SetText(std::to_string(value));
}
